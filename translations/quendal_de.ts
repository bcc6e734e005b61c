<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Quendal</name>
    <message>
        <source>IMPOSSIBLE MOVE </source>
        <translation>UNMÖGLICHER ZUG </translation>
    </message>
    <message>
        <source>ILLEGAL MOVE </source>
        <translation>UNERLAUBTER ZUG </translation>
    </message>
    <message>
        <source>Cannot find Openings Library</source>
        <translation>Eröffnungsbibliothek nicht gefunden</translation>
    </message>
    <message>
        <source>Invalid time.  No change made.</source>
        <translation>Ungültige Zeit. Nichts geändert.</translation>
    </message>
    <message>
        <source>AMBIGUOUS MOVE </source>
        <translation>MEHRDEUTIGER ZUG </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbruch</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Quendal</source>
        <translation>Quendal</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Schw.</translation>
    </message>
    <message>
        <source>Two Player</source>
        <translation>Zwei Spieler</translation>
    </message>
    <message>
        <source>%1.0f sec / move</source>
        <translation>%1.0f s / Zug</translation>
    </message>
    <message>
        <source>%2.2f min / game</source>
        <translation>%2.2f min / Partie</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Leicht</translation>
    </message>
    <message>
        <source>Infinte</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Play-Depth = %d</source>
        <translation>Suchtiefe = %d</translation>
    </message>
    <message>
        <source>MateSearch</source>
        <translation>Mattsuche</translation>
    </message>
    <message>
        <source>Match users time</source>
        <translation>Wie der Spieler</translation>
    </message>
    <message>
        <source>Using opening library</source>
        <translation>Aus der Eröffnungsbibliothek</translation>
    </message>
    <message>
        <source>SlidePiece called before DragEnd</source>
        <translation>SlidePiece vor DragEnd aufgerufen</translation>
    </message>
    <message>
        <source> Turn:</source>
        <translation> Zug:</translation>
    </message>
    <message>
        <source> White:</source>
        <translation> Weiß:</translation>
    </message>
    <message>
        <source> Black:</source>
        <translation> Schw.:</translation>
    </message>
    <message>
        <source> Time:</source>
        <translation> Zeit:</translation>
    </message>
    <message>
        <source> Level:</source>
        <translation> Stufe:</translation>
    </message>
    <message>
        <source> Value:</source>
        <translation> Wert:</translation>
    </message>
    <message>
        <source> Nodes:</source>
        <translation> Knoten:</translation>
    </message>
    <message>
        <source>Min/Sec:</source>
        <translation>Pro Sek.:</translation>
    </message>
    <message>
        <source> Depth:</source>
        <translation> Tiefe:</translation>
    </message>
    <message>
        <source> Bestline:</source>
        <translation> Beste Variante:</translation>
    </message>
    <message>
        <source>CHECK MATE</source>
        <translation>SCHACHMATT</translation>
    </message>
    <message>
        <source>STALE MATE</source>
        <translation>PATT</translation>
    </message>
    <message>
        <source>Mate in %d Moves</source>
        <translation>Matt in %d Zügen</translation>
    </message>
    <message>
        <source>Mate in %d Move!</source>
        <translation>Matt in %d Zug!</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>SCHACH</translation>
    </message>
    <message>
        <source>50 MOVE RULE</source>
        <translation>50-ZÜGE-REGEL</translation>
    </message>
    <message>
        <source>3 FOLD REPETITION</source>
        <translation>DREIFACHE WIEDERHOLUNG</translation>
    </message>
    <message>
        <source> WHITE RESIGNS</source>
        <translation> WEISS GIBT AUF</translation>
    </message>
    <message>
        <source> BLACK RESIGNS </source>
        <translation> SCHWARZ GIBT AUF </translation>
    </message>
    <message>
        <source>PGN: the game is too long</source>
        <translation>PGN: die Partie ist zu lang</translation>
    </message>
    <message>
        <source>Illegal move %s</source>
        <translation>Unerlaubter Zug %s</translation>
    </message>
    <message>
        <source>Ambiguous move %s</source>
        <translation>Mehrdeutiger Zug %s</translation>
    </message>
    <message>
        <source>No game found</source>
        <translation>Keine Partie gefunden</translation>
    </message>
    <message>
        <source>FEN: a rank does not have 8 squares</source>
        <translation>FEN: eine Reihe hat nicht 8 Felder</translation>
    </message>
    <message>
        <source>FEN: unknown piece letter</source>
        <translation>FEN: unbekannter Figurenbuchstabe</translation>
    </message>
    <message>
        <source>FEN: a pawn stands on the first or last rank</source>
        <translation>FEN: ein Bauer steht auf der ersten oder letzten Reihe</translation>
    </message>
    <message>
        <source>FEN: the placement does not have 8 ranks</source>
        <translation>FEN: die Stellung hat nicht 8 Reihen</translation>
    </message>
    <message>
        <source>FEN: unknown castling letter</source>
        <translation>FEN: unbekannter Rochadebuchstabe</translation>
    </message>
    <message>
        <source>FEN: bad en passant square</source>
        <translation>FEN: falsches En-passant-Feld</translation>
    </message>
    <message>
        <source>FEN: no pawn has just passed the en passant square</source>
        <translation>FEN: kein Bauer hat eben das En-passant-Feld übersprungen</translation>
    </message>
    <message>
        <source>FEN: placement and side to move are needed</source>
        <translation>FEN: Stellung und Zugrecht werden gebraucht</translation>
    </message>
    <message>
        <source>FEN: too many fields</source>
        <translation>FEN: zu viele Angaben</translation>
    </message>
    <message>
        <source>FEN: the side to move must be w or b</source>
        <translation>FEN: das Zugrecht muss w oder b sein</translation>
    </message>
    <message>
        <source>FEN: the halfmove clock is out of range</source>
        <translation>FEN: der Halbzugzähler liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>FEN: the move number is out of range</source>
        <translation>FEN: die Zugnummer liegt außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Wrong number of pieces</source>
        <translation>Falsche Anzahl Figuren</translation>
    </message>
    <message>
        <source>Illegal King position</source>
        <translation>Unerlaubte Königsstellung</translation>
    </message>
    <message>
        <source>the side to move is out of range</source>
        <translation>die Seite am Zug ist ungültig</translation>
    </message>
    <message>
        <source>a setting is out of range</source>
        <translation>eine Einstellung ist ungültig</translation>
    </message>
    <message>
        <source>the level is out of range</source>
        <translation>die Spielstufe ist ungültig</translation>
    </message>
    <message>
        <source>the depth limit is out of range</source>
        <translation>die Suchtiefe ist ungültig</translation>
    </message>
    <message>
        <source>the move number is out of range</source>
        <translation>die Zugnummer ist ungültig</translation>
    </message>
    <message>
        <source>a time is out of range</source>
        <translation>eine Zeit ist ungültig</translation>
    </message>
    <message>
        <source>a piece value is out of range</source>
        <translation>ein Figurenwert ist ungültig</translation>
    </message>
    <message>
        <source>a piece is out of range</source>
        <translation>eine Figur ist ungültig</translation>
    </message>
    <message>
        <source>a colour is out of range</source>
        <translation>eine Farbe ist ungültig</translation>
    </message>
    <message>
        <source>a piece stands off the board</source>
        <translation>eine Figur steht neben dem Brett</translation>
    </message>
    <message>
        <source>each side must have exactly one king</source>
        <translation>jede Seite braucht genau einen König</translation>
    </message>
    <message>
        <source>a side has more than 16 pieces</source>
        <translation>eine Seite hat mehr als 16 Figuren</translation>
    </message>
    <message>
        <source>the side that has just moved is in check</source>
        <translation>die Seite, die eben zog, steht im Schach</translation>
    </message>
    <message>
        <source>Cannot open %s for writing</source>
        <translation>%s kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Error during Save</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Game not loaded: %s.</source>
        <translation>Partie nicht geladen: %s.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>the file is not 906 bytes long</source>
        <translation>die Datei ist nicht 906 Bytes lang</translation>
    </message>
    <message>
        <source>Game not loaded</source>
        <translation>Partie nicht geladen</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Unable to open log file.
Logging disabled</source>
        <translation>Protokolldatei kann nicht geöffnet werden.
Kein Protokoll</translation>
    </message>
    <message>
        <source>Chess for one player against the computer</source>
        <translation>Schach für einen Spieler gegen den Computer</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Version 1.2</translation>
    </message>
    <message>
        <source>About Quendal</source>
        <translation>Über Quendal</translation>
    </message>
    <message>
        <source>The help system is eay to use. Just move the slider in the Top Box until you get to the subject that you want. </source>
        <translation>Die Hilfe ist einfach zu benutzen. Blättern Sie in der oberen Liste bis zum gewünschten Thema.</translation>
    </message>
    <message>
        <source>Then either Double Click on the Subject or Click on the HELP BUTTON. The text associated with that topic will be displayed in the Bottom box.</source>
        <translation>Doppelklicken Sie dann auf das Thema oder klicken Sie auf HILFE. Der Text zum Thema erscheint im unteren Feld.</translation>
    </message>
    <message>
        <source>How to Use The Help System</source>
        <translation>So benutzen Sie die Hilfe</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Nicht genug Speicher</translation>
    </message>
    <message>
        <source>Please enter a valid number between 0 and 255.</source>
        <translation>Bitte eine Zahl von 0 bis 255 eingeben.</translation>
    </message>
    <message>
        <source> &quot;White&quot; Square</source>
        <translation> „Weiße“ Felder</translation>
    </message>
    <message>
        <source> &quot;Black&quot; Square</source>
        <translation> „Schwarze“ Felder</translation>
    </message>
    <message>
        <source>Quendal V 1.2 Set Square Colours</source>
        <translation>Quendal V 1.2 Feldfarben</translation>
    </message>
    <message>
        <source> File&amp;name:</source>
        <translation> Datei&amp;name:</translation>
    </message>
    <message>
        <source> Directory:</source>
        <translation> Ordner:</translation>
    </message>
    <message>
        <source> &amp;Files:</source>
        <translation> &amp;Dateien:</translation>
    </message>
    <message>
        <source> &amp;Directories:</source>
        <translation> &amp;Ordner:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Quendal File Open Game</source>
        <translation>Quendal Partie laden</translation>
    </message>
    <message>
        <source>Quendal Save Game As</source>
        <translation>Quendal Partie speichern unter</translation>
    </message>
    <message>
        <source>This directory cannot be read.</source>
        <translation>Dieser Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s gibt es schon.
Wollen Sie die Datei ersetzen?</translation>
    </message>
    <message>
        <source>The name is too long: a path may have at most 159 characters.</source>
        <translation>Der Name ist zu lang: ein Pfad darf höchstens 159 Zeichen haben.</translation>
    </message>
    <message>
        <source>Quendal Error</source>
        <translation>Quendal Fehler</translation>
    </message>
    <message>
        <source>The clipboard holds neither a position (FEN) nor a game (PGN).</source>
        <translation>Die Zwischenablage enthält weder eine Stellung (FEN) noch eine Partie (PGN).</translation>
    </message>
    <message>
        <source>Game not imported: %s.</source>
        <translation>Partie nicht importiert: %s.</translation>
    </message>
    <message>
        <source>Position not pasted: %s.</source>
        <translation>Stellung nicht eingefügt: %s.</translation>
    </message>
    <message>
        <source>Set ply depth</source>
        <translation>Suchtiefe festlegen</translation>
    </message>
    <message>
        <source>Number of plys:</source>
        <translation>Anzahl Halbzüge:</translation>
    </message>
    <message>
        <source>Set Seconds per Move</source>
        <translation>Sekunden pro Zug festlegen</translation>
    </message>
    <message>
        <source>Seconds Per Move:</source>
        <translation>Sekunden pro Zug:</translation>
    </message>
    <message>
        <source>Set Seconds per Game</source>
        <translation>Minuten pro Partie festlegen</translation>
    </message>
    <message>
        <source>Seconds Per Game:</source>
        <translation>Minuten pro Partie:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Laden...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Import PGN...</source>
        <translation>PGN &amp;importieren...</translation>
    </message>
    <message>
        <source>Export P&amp;GN...</source>
        <translation>PGN e&amp;xportieren...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo	ALT+BkSp</source>
        <translation>&amp;Rückgängig	ALT+Rück</translation>
    </message>
    <message>
        <source>&amp;Redo	CTRL+BkSp</source>
        <translation>&amp;Wiederholen	STRG+Rück</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Aufstellen</translation>
    </message>
    <message>
        <source>&amp;Copy Position	CTRL+C</source>
        <translation>Stellung &amp;kopieren	STRG+C</translation>
    </message>
    <message>
        <source>Copy &amp;Game</source>
        <translation>Partie k&amp;opieren</translation>
    </message>
    <message>
        <source>&amp;Paste	CTRL+V</source>
        <translation>&amp;Einfügen	STRG+V</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Leicht</translation>
    </message>
    <message>
        <source>&amp;Time per move...</source>
        <translation>&amp;Zeit pro Zug...</translation>
    </message>
    <message>
        <source>T&amp;otal Time...</source>
        <translation>&amp;Gesamtzeit...</translation>
    </message>
    <message>
        <source>&amp;Matching</source>
        <translation>Wie der &amp;Spieler</translation>
    </message>
    <message>
        <source>&amp;Infinite</source>
        <translation>&amp;Unbegrenzt</translation>
    </message>
    <message>
        <source>&amp;Play Search...</source>
        <translation>Such&amp;tiefe...</translation>
    </message>
    <message>
        <source>M&amp;ateSearch</source>
        <translation>&amp;Mattsuche</translation>
    </message>
    <message>
        <source>&amp;Demo mode</source>
        <translation>&amp;Demo</translation>
    </message>
    <message>
        <source>&amp;Piece Values...</source>
        <translation>&amp;Figurenwerte...</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Ton</translation>
    </message>
    <message>
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <source>1&amp;50%</source>
        <translation>1&amp;50 %</translation>
    </message>
    <message>
        <source>&amp;200%</source>
        <translation>&amp;200 %</translation>
    </message>
    <message>
        <source>&amp;Colours...</source>
        <translation>&amp;Farben...</translation>
    </message>
    <message>
        <source>&amp;Reverse board</source>
        <translation>&amp;Brett drehen</translation>
    </message>
    <message>
        <source>&amp;Show BestLine</source>
        <translation>Beste &amp;Variante zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>&amp;Letzten Zug zeigen</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>Brett&amp;größe</translation>
    </message>
    <message>
        <source>&amp;Move List</source>
        <translation>&amp;Zugliste</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>How &amp;To Use Help</source>
        <translation>&amp;Hilfe benutzen</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber Quendal</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Stufe</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Anzeige</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passen</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Stopp</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Schwarz</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Fertig</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>Am &amp;Zug</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Invalid Move</source>
        <translation>Ungültiger Zug</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Zugliste</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>NOCH EINMAL?</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Turm</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Läufer</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Springer</translation>
    </message>
    <message>
        <source>Pawn</source>
        <translation>Bauer</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Quendal Piece Values</source>
        <translation>Quendal Figurenwerte</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Aufstellen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Play Depth</source>
        <translation>Suchtiefe</translation>
    </message>
    <message>
        <source>Mate Search</source>
        <translation>Mattsuche</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passen</translation>
    </message>
    <message>
        <source>Time Per Move</source>
        <translation>Zeit pro Zug</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Gesamtzeit</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Wie der Spieler</translation>
    </message>
    <message>
        <source>Infinate</source>
        <translation>Unbegrenzt</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Demo</translation>
    </message>
    <message>
        <source>Piece Values</source>
        <translation>Figurenwerte</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Ton</translation>
    </message>
    <message>
        <source>Reverse Board</source>
        <translation>Brett drehen</translation>
    </message>
    <message>
        <source>Show Best Line</source>
        <translation>Beste Variante</translation>
    </message>
    <message>
        <source>This option lets you start a new &#13;
new game even if you you are in &#13;
a losing position. </source>
        <translation>Hiermit beginnen Sie eine neue&#13;
Partie, auch wenn Sie gerade schlecht&#13;
stehen.</translation>
    </message>
    <message>
        <source>This option lets you Get an old game&#13;
providing that you have saved on.&#13;
See Save or Save As.</source>
        <translation>Hiermit laden Sie eine alte Partie,&#13;
sofern Sie sie gespeichert haben.&#13;
Siehe Speichern und Speichern unter.</translation>
    </message>
    <message>
        <source>Save (File menu) stores the game in&#13;
its file under the name it already&#13;
has, without asking. A new game has no&#13;
name yet: then Save asks for one, as&#13;
Save As does, with the extension .CHS&#13;
already filled in. The file keeps the&#13;
position, the level, the clocks and&#13;
the piece values, not the list of&#13;
moves played.</source>
        <translation>Speichern (Menü Datei) legt die&#13;
Partie ohne Rückfrage in ihrer Datei&#13;
unter dem Namen ab, den sie schon&#13;
hat. Eine neue Partie hat noch keinen&#13;
Namen: dann fragt Speichern wie&#13;
Speichern unter nach einem, mit der&#13;
Endung .CHS schon eingetragen. Die&#13;
Datei hält die Stellung, die Stufe,&#13;
die Uhren und die Figurenwerte fest,&#13;
nicht die Liste der gespielten Züge.</translation>
    </message>
    <message>
        <source>Save As (File menu) opens the save&#13;
dialog. Double-click a directory in the&#13;
Directories list to go there, and type&#13;
a name in the Filename box. Short names&#13;
of up to 8 letters, such as GAME1, are&#13;
the easiest to find again; the&#13;
extension .CHS is added for you. If the&#13;
file is there already, Quendal asks&#13;
before it replaces it. From then on&#13;
Save uses this name.</source>
        <translation>Speichern unter (Menü Datei) öffnet&#13;
den Dialog zum Speichern. Ein&#13;
Doppelklick auf einen Ordner in der&#13;
Liste Ordner wechselt dorthin; den&#13;
Namen tippen Sie in das Feld&#13;
Dateiname. Kurze Namen mit bis zu 8&#13;
Buchstaben, etwa PARTIE1, findet man&#13;
am leichtesten wieder; die Endung&#13;
.CHS wird angefügt. Gibt es die Datei&#13;
schon, fragt Quendal, bevor es sie&#13;
ersetzt. Von da an benutzt Speichern&#13;
diesen Namen.</translation>
    </message>
    <message>
        <source>Leaves (QUITS) Quendal</source>
        <translation>Beendet Quendal.</translation>
    </message>
    <message>
        <source>Undo (Edit menu, or ALT+BkSp) takes&#13;
back the last move, so you can try&#13;
something else. Each Undo takes back&#13;
one move of one side: to take back&#13;
your own move after the computer's&#13;
reply, Undo twice. After Undo you play&#13;
the side to move and the computer&#13;
waits for you. Undo is grayed when&#13;
nothing is left to take back.</source>
        <translation>Rückgängig (Menü Bearbeiten oder&#13;
ALT+Rück) nimmt den letzten Zug&#13;
zurück, damit Sie etwas anderes&#13;
versuchen können. Jedes Rückgängig&#13;
nimmt einen Zug einer Seite zurück:&#13;
um Ihren eigenen Zug nach der Antwort&#13;
des Computers zurückzunehmen, wählen&#13;
Sie es zweimal. Danach spielen Sie&#13;
die Seite am Zug, und der Computer&#13;
wartet auf Sie. Rückgängig ist grau,&#13;
wenn nichts mehr zurückzunehmen ist.</translation>
    </message>
    <message>
        <source>Redo (Edit menu, or CTRL+BkSp) plays&#13;
again the move that the last Undo took&#13;
back, so you can see it once more. It&#13;
works until you play a new move of&#13;
your own or ask for a Hint; then the&#13;
moves taken back are gone.</source>
        <translation>Wiederholen (Menü Bearbeiten oder&#13;
STRG+Rück) spielt den Zug, den das&#13;
letzte Rückgängig zurückgenommen hat,&#13;
noch einmal, damit Sie ihn wieder&#13;
sehen. Das geht, bis Sie selbst einen&#13;
neuen Zug spielen oder einen Tipp&#13;
verlangen; dann sind die&#13;
zurückgenommenen Züge fort.</translation>
    </message>
    <message>
        <source>The Level menu sets how the computer&#13;
plays, from Easy (quick moves, your&#13;
threatened pieces framed) through Time&#13;
per move, Total Time, Matching and&#13;
Play Search to Infinite, the&#13;
strongest. MateSearch looks for a&#13;
mate. The chosen level has a check&#13;
mark and is shown in the panel; it is&#13;
kept for the next start.</source>
        <translation>Das Menü Stufe legt fest, wie der&#13;
Computer spielt: von Leicht (schnelle&#13;
Züge, Ihre bedrohten Figuren umrahmt)&#13;
über Zeit pro Zug, Gesamtzeit, Wie&#13;
der Spieler und Suchtiefe bis&#13;
Unbegrenzt, der stärksten Stufe.&#13;
Mattsuche sucht ein Matt. Die&#13;
gewählte Stufe hat ein Häkchen und&#13;
steht in der Anzeige; sie bleibt für&#13;
den nächsten Start erhalten.</translation>
    </message>
    <message>
        <source>Infinite is the strongest level. The&#13;
computer has no time limit: it&#13;
searches deeper and deeper, down to&#13;
level 23, until you choose Stop (the&#13;
only item on the menu bar while it&#13;
thinks). Then it plays the best move&#13;
found so far. The Depth line of the&#13;
panel shows how far it has got; on a&#13;
present-day computer that is about&#13;
level 8 after a second or two and&#13;
level 10 after half a minute.</source>
        <translation>Unbegrenzt ist die stärkste Stufe.&#13;
Der Computer hat keine Zeitgrenze: er&#13;
sucht tiefer und tiefer, bis zur&#13;
Tiefe 23, bis Sie Stopp wählen (im&#13;
Menü der einzige Eintrag, solange er&#13;
denkt). Dann spielt er den besten&#13;
bisher gefundenen Zug. Die Zeile&#13;
Tiefe der Anzeige zeigt, wie weit er&#13;
ist; auf einem heutigen Computer etwa&#13;
Tiefe 8 nach ein oder zwei Sekunden&#13;
und Tiefe 10 nach einer halben&#13;
Minute.</translation>
    </message>
    <message>
        <source>Time per move (Level menu) asks for&#13;
the number of seconds the computer&#13;
may use for a move on average (5 at&#13;
first; fractions such as 12.5 are&#13;
allowed). It plans its time over 40&#13;
moves (then 20 more at a time), so a&#13;
move that took long is made up for by&#13;
quicker ones. Both clocks are set as&#13;
if every move so far had taken that&#13;
long. A value that is not a number&#13;
above 0 is refused and nothing&#13;
changes.</source>
        <translation>Zeit pro Zug (Menü Stufe) fragt nach&#13;
den Sekunden, die der Computer im&#13;
Mittel für einen Zug brauchen darf&#13;
(anfangs 5; Brüche wie 12.5 sind&#13;
erlaubt). Er plant seine Zeit über 40&#13;
Züge (dann jeweils 20 weitere), so&#13;
dass ein langer Zug durch schnellere&#13;
ausgeglichen wird. Beide Uhren werden&#13;
gestellt, als hätte jeder bisherige&#13;
Zug so lange gedauert. Ein Wert, der&#13;
keine Zahl über 0 ist, wird&#13;
abgelehnt, und nichts ändert sich.</translation>
    </message>
    <message>
        <source>Total Time (Level menu) works like&#13;
Time per move, but for the whole game:&#13;
the number you enter is the computer's&#13;
time for all its moves, counted in&#13;
minutes (the box says seconds, but the&#13;
computer takes it as minutes). For each&#13;
move it uses about a 44th of the time&#13;
it has left.</source>
        <translation>Gesamtzeit (Menü Stufe) wirkt wie&#13;
Zeit pro Zug, aber für die ganze&#13;
Partie: die Zahl, die Sie eingeben,&#13;
ist die Zeit des Computers für alle&#13;
seine Züge, in Minuten. Für jeden Zug&#13;
nimmt er etwa ein 44stel der Zeit,&#13;
die ihm bleibt.</translation>
    </message>
    <message>
        <source>With this option the PC tries to match&#13;
your move within the same time limit as&#13;
you last move.</source>
        <translation>Auf dieser Stufe versucht der&#13;
Computer, für seinen Zug so viel Zeit&#13;
zu brauchen wie Sie für Ihren&#13;
letzten.</translation>
    </message>
    <message>
        <source>MateSearch (Level menu) makes the&#13;
computer look at once for the quickest&#13;
mate for the side to move and play its&#13;
first move; you then play the other&#13;
side. It only follows checks at the&#13;
end of each line, so it finds mates&#13;
fast. It stops when it has found one,&#13;
at the depth limit (see Play Depth) or&#13;
when you choose Stop. If it finds no&#13;
mate it plays nothing: choose another&#13;
level and then Pass to let it move.&#13;
The level stays MateSearch, so its&#13;
later moves are mate searches too.</source>
        <translation>Mattsuche (Menü Stufe) lässt den&#13;
Computer sofort das schnellste Matt&#13;
für die Seite am Zug suchen und&#13;
dessen ersten Zug spielen; danach&#13;
spielen Sie die andere Seite. Am Ende&#13;
jeder Variante verfolgt er nur&#13;
Schachgebote, so findet er Matts&#13;
schnell. Er hört auf, wenn er eines&#13;
gefunden hat, bei der Suchtiefe&#13;
(siehe Suchtiefe) oder wenn Sie Stopp&#13;
wählen. Findet er kein Matt, spielt&#13;
er nichts: wählen Sie eine andere&#13;
Stufe und dann Passen, damit er&#13;
zieht. Die Stufe bleibt Mattsuche,&#13;
also sind auch seine späteren Züge&#13;
Mattsuchen.</translation>
    </message>
    <message>
        <source>Play Search (Level menu) asks for the&#13;
number of plies (moves of one side)&#13;
the computer looks ahead, from 1 to&#13;
23; 23 is the default and a larger&#13;
number counts as 23. There is no time&#13;
limit: like Infinite, the computer&#13;
thinks until it reaches that depth or&#13;
you choose Stop. Every other level but&#13;
Matching and MateSearch sets the depth&#13;
back to 23.</source>
        <translation>Suchtiefe (Menü Stufe) fragt nach der&#13;
Zahl der Halbzüge (Züge einer Seite),&#13;
die der Computer vorausschaut, von 1&#13;
bis 23; 23 ist die Vorgabe, und eine&#13;
größere Zahl gilt als 23. Es gibt&#13;
keine Zeitgrenze: wie bei Unbegrenzt&#13;
denkt der Computer, bis er diese&#13;
Tiefe erreicht oder Sie Stopp wählen.&#13;
Jede andere Stufe außer Wie der&#13;
Spieler und Mattsuche setzt die Tiefe&#13;
wieder auf 23.</translation>
    </message>
    <message>
        <source>Pass (on the menu bar) lets the&#13;
computer move in your place: it plays&#13;
the move for the side you had, and you&#13;
go on with the computer's former&#13;
pieces. Pass at the start of a game to&#13;
play Black.</source>
        <translation>Passen (in der Menüleiste) lässt den&#13;
Computer an Ihrer Stelle ziehen: er&#13;
spielt den Zug für Ihre Seite, und&#13;
Sie spielen mit den Figuren weiter,&#13;
die bisher seine waren. Passen Sie zu&#13;
Beginn einer Partie, um Schwarz zu&#13;
spielen.</translation>
    </message>
    <message>
        <source>Arrange (Edit menu) lets you set up&#13;
any position. The panel becomes a&#13;
palette of the twelve pieces and the&#13;
menu bar shows Done, Clear, Turn and&#13;
Cancel. Click a piece in the palette&#13;
to choose it. Click an empty square to&#13;
put that piece there, or a square with&#13;
a piece to remove it (to replace a&#13;
piece, click twice). Clear empties the&#13;
board. Turn sets White or Black to&#13;
move. Done checks the position (one&#13;
king and at most 16 pieces a side, the&#13;
side that has just moved not in check)&#13;
and plays on from it, with you on the&#13;
side to move. Cancel puts the old&#13;
position back; a Turn choice stays.</source>
        <translation>Aufstellen (Menü Bearbeiten) lässt&#13;
Sie eine beliebige Stellung aufbauen.&#13;
Die Anzeige wird zu einer Palette der&#13;
zwölf Figuren, und die Menüleiste&#13;
zeigt Fertig, Leeren, Am Zug und&#13;
Abbrechen. Klicken Sie eine Figur der&#13;
Palette an, um sie zu wählen. Ein&#13;
Klick auf ein leeres Feld stellt sie&#13;
dorthin, ein Klick auf ein besetztes&#13;
Feld nimmt die Figur weg (zum&#13;
Ersetzen zweimal klicken). Leeren&#13;
räumt das Brett. Am Zug legt fest, ob&#13;
Weiß oder Schwarz zieht. Fertig prüft&#13;
die Stellung (ein König und höchstens&#13;
16 Figuren je Seite, die Seite, die&#13;
eben zog, nicht im Schach) und spielt&#13;
von ihr aus weiter, Sie mit der Seite&#13;
am Zug. Abbrechen stellt die alte&#13;
Stellung wieder her; die Wahl bei Am&#13;
Zug bleibt.</translation>
    </message>
    <message>
        <source>Quendal has no two-player game: no&#13;
command starts one, and the computer&#13;
always answers your moves. A saved&#13;
game file marked as two-player (Quendal&#13;
never marks a game itself) brings back&#13;
only the mark: the level line shows&#13;
Two Player and the computer no longer&#13;
thinks on your time, but it still&#13;
plays against you. The mark stays until&#13;
you restore another game or start&#13;
Quendal again.</source>
        <translation>Quendal kennt keine Partie zu zweit:&#13;
kein Befehl startet eine, und der&#13;
Computer antwortet immer auf Ihre&#13;
Züge. Eine gespeicherte Partie, die&#13;
als Partie zu zweit markiert ist&#13;
(Quendal markiert selbst nie eine),&#13;
bringt nur die Markierung zurück: die&#13;
Zeile Stufe zeigt Zwei Spieler, und&#13;
der Computer denkt nicht mehr während&#13;
Ihrer Zeit, spielt aber weiter gegen&#13;
Sie. Die Markierung bleibt, bis Sie&#13;
eine andere Partie laden oder Quendal&#13;
neu starten.</translation>
    </message>
    <message>
        <source>Demo mode (Options menu) makes the&#13;
computer play both sides, game after&#13;
game. A game ends at mate, stalemate,&#13;
a draw by rule, when one side is far&#13;
behind, or after 60 moves each; the&#13;
next one starts at once. Choose Stop&#13;
(the only item on the menu bar while&#13;
it plays) to end it: the move being&#13;
thought about is still played, and the&#13;
game then stays on the board for you&#13;
to go on with.</source>
        <translation>Demo (Menü Optionen) lässt den&#13;
Computer beide Seiten spielen, Partie&#13;
um Partie. Eine Partie endet mit&#13;
Matt, Patt, einem Remis nach den&#13;
Regeln, wenn eine Seite weit&#13;
zurückliegt, oder nach je 60 Zügen;&#13;
die nächste beginnt sofort. Wählen&#13;
Sie Stopp (der einzige Eintrag der&#13;
Menüleiste, solange er spielt), um&#13;
sie zu beenden: der Zug, über den er&#13;
gerade nachdenkt, wird noch gespielt,&#13;
und die Partie bleibt auf dem Brett,&#13;
damit Sie weiterspielen können.</translation>
    </message>
    <message>
        <source>Piece Values (Options menu) sets what&#13;
the pieces are worth to the computer,&#13;
from 0 to 255 in sixteenths of a&#13;
pawn's first value: at the start queen&#13;
144, rook 76, bishop 48, knight 48,&#13;
pawn 16. Type a value or move the&#13;
slider. Default fills in queen 150,&#13;
rook 75, bishop and knight 50 and pawn&#13;
25. OK makes the computer use the&#13;
values from its next move on; Cancel&#13;
changes nothing. New keeps them and&#13;
saved games keep them too; only a new&#13;
start of Quendal brings back the first&#13;
values.</source>
        <translation>Figurenwerte (Menü Optionen) legt&#13;
fest, was die Figuren dem Computer&#13;
wert sind, von 0 bis 255 in&#13;
Sechzehnteln des ersten Bauernwerts:&#13;
zu Beginn Dame 144, Turm 76, Läufer&#13;
48, Springer 48, Bauer 16. Tippen Sie&#13;
einen Wert oder bewegen Sie den&#13;
Schieber. Standard trägt Dame 150,&#13;
Turm 75, Läufer und Springer 50 und&#13;
Bauer 25 ein. OK lässt den Computer&#13;
die Werte ab seinem nächsten Zug&#13;
benutzen; Abbrechen ändert nichts.&#13;
Neu behält sie, und gespeicherte&#13;
Partien behalten sie auch; erst ein&#13;
neuer Start von Quendal bringt die&#13;
ersten Werte zurück.</translation>
    </message>
    <message>
        <source>Colours (Display menu) sets the&#13;
colours of the white and the black&#13;
squares. Each has three sliders, red,&#13;
green and blue, with a box below each&#13;
for the value from 0 to 255; the&#13;
square at the top shows the colour as&#13;
you make it. OK puts the new colours&#13;
on the board at once, and they are&#13;
kept for the next start. Cancel&#13;
changes nothing.</source>
        <translation>Farben (Menü Anzeige) legt die Farben&#13;
der weißen und der schwarzen Felder&#13;
fest. Jede hat drei Schieber, Rot,&#13;
Grün und Blau, mit einem Feld&#13;
darunter für den Wert von 0 bis 255;&#13;
das Feld oben zeigt die Farbe,&#13;
während Sie sie mischen. OK bringt&#13;
die neuen Farben sofort aufs Brett,&#13;
und sie bleiben für den nächsten&#13;
Start. Abbrechen ändert nichts.</translation>
    </message>
    <message>
        <source>This Option Turns the Sound (BEEP) on or&#13;
off. The Default is ON.</source>
        <translation>Hiermit schalten Sie den Ton&#13;
(Piepton) ein oder aus. Anfangs ist&#13;
er an.</translation>
    </message>
    <message>
        <source>This Option is to turn the board around,   &#13;
so you can play Black instead of white.</source>
        <translation>Hiermit drehen Sie das Brett um, etwa&#13;
um mit Schwarz statt mit Weiß zu&#13;
spielen.</translation>
    </message>
    <message>
        <source>Show BestLine (Display menu) switches&#13;
on and off the line of moves the&#13;
computer expects, shown in the panel&#13;
with its value while it thinks; when&#13;
it is off, neither is shown. It is on&#13;
at first; the check mark shows when it&#13;
is on.</source>
        <translation>Beste Variante zeigen (Menü Anzeige)&#13;
schaltet die Zugfolge, die der&#13;
Computer erwartet, mit ihrem Wert in&#13;
der Anzeige ein und aus, solange er&#13;
denkt; ist sie aus, wird keins von&#13;
beiden gezeigt. Anfangs ist sie an;&#13;
das Häkchen zeigt, wann.</translation>
    </message>
    <message>
        <source>You play White against the computer&#13;
(Pass lets you change sides). To move,&#13;
click one of your pieces: it follows&#13;
the mouse. Then click the square it&#13;
goes to. A move that is not possible or&#13;
leaves your king in check is refused&#13;
and the piece goes back. To castle,&#13;
move the king two squares; a pawn that&#13;
reaches the last rank becomes a queen.&#13;
The game ends with mate, stalemate, the&#13;
50 move rule, a third repetition or&#13;
when the computer resigns; then a box&#13;
asks whether to play again: Yes starts&#13;
a new game, No closes Quendal. There&#13;
are no draw offers: Quendal neither&#13;
offers nor accepts a draw, and you&#13;
cannot resign. Hint shows the move the&#13;
computer expects you to play.</source>
        <translation>Sie spielen Weiß gegen den Computer&#13;
(mit Passen wechseln Sie die Seite).&#13;
Um zu ziehen, klicken Sie eine Ihrer&#13;
Figuren an: sie folgt der Maus. Dann&#13;
klicken Sie das Zielfeld an. Ein&#13;
unmöglicher Zug oder einer, der Ihren&#13;
König im Schach lässt, wird&#13;
abgelehnt, und die Figur geht zurück.&#13;
Zum Rochieren ziehen Sie den König&#13;
zwei Felder; ein Bauer auf der&#13;
letzten Reihe wird zur Dame. Die&#13;
Partie endet mit Matt, Patt, der&#13;
50-Züge-Regel, einer dritten&#13;
Wiederholung oder wenn der Computer&#13;
aufgibt; dann fragt ein Fenster, ob&#13;
Sie noch einmal spielen wollen: Ja&#13;
beginnt eine neue Partie, Nein&#13;
beendet Quendal. Remisangebote gibt&#13;
es nicht: Quendal bietet kein Remis&#13;
an und nimmt keins an, und Sie können&#13;
nicht aufgeben. Tipp zeigt den Zug,&#13;
den der Computer von Ihnen erwartet.</translation>
    </message>
    <message>
        <source>Easy (Level menu) is the level for&#13;
beginners and the first one chosen:&#13;
the computer takes about 5 seconds a&#13;
move and does not think while you do.&#13;
It frames each of your pieces that it&#13;
attacks: black when you defend it, red&#13;
when you do not. For a very easy game&#13;
choose Play Search and enter 1: the&#13;
computer then looks only one ply&#13;
ahead, but the frames are not shown at&#13;
that level.</source>
        <translation>Leicht (Menü Stufe) ist die Stufe für&#13;
Anfänger und die zuerst gewählte: der&#13;
Computer nimmt sich etwa 5 Sekunden&#13;
pro Zug und denkt nicht, während Sie&#13;
denken. Er umrahmt jede Ihrer&#13;
Figuren, die er angreift: schwarz,&#13;
wenn Sie sie decken, rot, wenn nicht.&#13;
Für eine sehr leichte Partie wählen&#13;
Sie Suchtiefe und geben 1 ein: der&#13;
Computer schaut dann nur einen&#13;
Halbzug voraus, aber die Rahmen&#13;
werden auf dieser Stufe nicht&#13;
gezeigt.</translation>
    </message>
    <message>
        <source>Quendal Help System</source>
        <translation>Quendal Hilfe</translation>
    </message>
    <message>
        <source>Help Information:</source>
        <translation>Hilfetext:</translation>
    </message>
</context>
</TS>
