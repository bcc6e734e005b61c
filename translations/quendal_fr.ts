<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Quendal</name>
    <message>
        <source>IMPOSSIBLE MOVE </source>
        <translation>COUP IMPOSSIBLE </translation>
    </message>
    <message>
        <source>ILLEGAL MOVE </source>
        <translation>COUP ILLÉGAL </translation>
    </message>
    <message>
        <source>Cannot find Openings Library</source>
        <translation>Bibliothèque d'ouvertures introuvable</translation>
    </message>
    <message>
        <source>Invalid time.  No change made.</source>
        <translation>Temps non valable. Rien n'est changé.</translation>
    </message>
    <message>
        <source>AMBIGUOUS MOVE </source>
        <translation>COUP AMBIGU </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Quendal</source>
        <translation>Quendal</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blancs</translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noirs</translation>
    </message>
    <message>
        <source>Two Player</source>
        <translation>Deux joueurs</translation>
    </message>
    <message>
        <source>%1.0f sec / move</source>
        <translation>%1.0f s / coup</translation>
    </message>
    <message>
        <source>%2.2f min / game</source>
        <translation>%2.2f min / partie</translation>
    </message>
    <message>
        <source>Easy</source>
        <translation>Facile</translation>
    </message>
    <message>
        <source>Infinte</source>
        <translation>Infini</translation>
    </message>
    <message>
        <source>Play-Depth = %d</source>
        <translation>Profondeur = %d</translation>
    </message>
    <message>
        <source>MateSearch</source>
        <translation>Recherche de mat</translation>
    </message>
    <message>
        <source>Match users time</source>
        <translation>Temps du joueur</translation>
    </message>
    <message>
        <source>Using opening library</source>
        <translation>Bibliothèque d'ouvertures</translation>
    </message>
    <message>
        <source>SlidePiece called before DragEnd</source>
        <translation>SlidePiece appelé avant DragEnd</translation>
    </message>
    <message>
        <source> Turn:</source>
        <translation>Trait:</translation>
    </message>
    <message>
        <source> White:</source>
        <translation>Blancs:</translation>
    </message>
    <message>
        <source> Black:</source>
        <translation>Noirs:</translation>
    </message>
    <message>
        <source> Time:</source>
        <translation>Pend.:</translation>
    </message>
    <message>
        <source> Level:</source>
        <translation>Niveau:</translation>
    </message>
    <message>
        <source> Value:</source>
        <translation>Valeur:</translation>
    </message>
    <message>
        <source> Nodes:</source>
        <translation>Nœuds:</translation>
    </message>
    <message>
        <source>Min/Sec:</source>
        <translation>Par sec.:</translation>
    </message>
    <message>
        <source> Depth:</source>
        <translation>Prof.:</translation>
    </message>
    <message>
        <source> Bestline:</source>
        <translation>Meilleure ligne:</translation>
    </message>
    <message>
        <source>CHECK MATE</source>
        <translation>ÉCHEC ET MAT</translation>
    </message>
    <message>
        <source>STALE MATE</source>
        <translation>PAT</translation>
    </message>
    <message>
        <source>Mate in %d Moves</source>
        <translation>Mat en %d coups</translation>
    </message>
    <message>
        <source>Mate in %d Move!</source>
        <translation>Mat en %d coup !</translation>
    </message>
    <message>
        <source>CHECK</source>
        <translation>ÉCHEC</translation>
    </message>
    <message>
        <source>50 MOVE RULE</source>
        <translation>RÈGLE DES 50 COUPS</translation>
    </message>
    <message>
        <source>3 FOLD REPETITION</source>
        <translation>TRIPLE RÉPÉTITION</translation>
    </message>
    <message>
        <source> WHITE RESIGNS</source>
        <translation> LES BLANCS ABANDONNENT</translation>
    </message>
    <message>
        <source> BLACK RESIGNS </source>
        <translation> LES NOIRS ABANDONNENT </translation>
    </message>
    <message>
        <source>PGN: the game is too long</source>
        <translation>PGN : la partie est trop longue</translation>
    </message>
    <message>
        <source>Illegal move %s</source>
        <translation>Coup illégal %s</translation>
    </message>
    <message>
        <source>Ambiguous move %s</source>
        <translation>Coup ambigu %s</translation>
    </message>
    <message>
        <source>No game found</source>
        <translation>Aucune partie trouvée</translation>
    </message>
    <message>
        <source>FEN: a rank does not have 8 squares</source>
        <translation>FEN : une rangée n'a pas 8 cases</translation>
    </message>
    <message>
        <source>FEN: unknown piece letter</source>
        <translation>FEN : lettre de pièce inconnue</translation>
    </message>
    <message>
        <source>FEN: a pawn stands on the first or last rank</source>
        <translation>FEN : un pion se trouve sur la première ou la dernière rangée</translation>
    </message>
    <message>
        <source>FEN: the placement does not have 8 ranks</source>
        <translation>FEN : la position n'a pas 8 rangées</translation>
    </message>
    <message>
        <source>FEN: unknown castling letter</source>
        <translation>FEN : lettre de roque inconnue</translation>
    </message>
    <message>
        <source>FEN: bad en passant square</source>
        <translation>FEN : case en passant incorrecte</translation>
    </message>
    <message>
        <source>FEN: no pawn has just passed the en passant square</source>
        <translation>FEN : aucun pion ne vient de passer la case en passant</translation>
    </message>
    <message>
        <source>FEN: placement and side to move are needed</source>
        <translation>FEN : il faut la position et le trait</translation>
    </message>
    <message>
        <source>FEN: too many fields</source>
        <translation>FEN : trop de champs</translation>
    </message>
    <message>
        <source>FEN: the side to move must be w or b</source>
        <translation>FEN : le trait doit être w ou b</translation>
    </message>
    <message>
        <source>FEN: the halfmove clock is out of range</source>
        <translation>FEN : le compteur de demi-coups est hors limites</translation>
    </message>
    <message>
        <source>FEN: the move number is out of range</source>
        <translation>FEN : le numéro du coup est hors limites</translation>
    </message>
    <message>
        <source>Wrong number of pieces</source>
        <translation>Nombre de pièces incorrect</translation>
    </message>
    <message>
        <source>Illegal King position</source>
        <translation>Position du roi illégale</translation>
    </message>
    <message>
        <source>the side to move is out of range</source>
        <translation>le camp au trait n'est pas valable</translation>
    </message>
    <message>
        <source>a setting is out of range</source>
        <translation>un réglage n'est pas valable</translation>
    </message>
    <message>
        <source>the level is out of range</source>
        <translation>le niveau n'est pas valable</translation>
    </message>
    <message>
        <source>the depth limit is out of range</source>
        <translation>la profondeur n'est pas valable</translation>
    </message>
    <message>
        <source>the move number is out of range</source>
        <translation>le numéro du coup n'est pas valable</translation>
    </message>
    <message>
        <source>a time is out of range</source>
        <translation>un temps n'est pas valable</translation>
    </message>
    <message>
        <source>a piece value is out of range</source>
        <translation>une valeur de pièce n'est pas valable</translation>
    </message>
    <message>
        <source>a piece is out of range</source>
        <translation>une pièce n'est pas valable</translation>
    </message>
    <message>
        <source>a colour is out of range</source>
        <translation>une couleur n'est pas valable</translation>
    </message>
    <message>
        <source>a piece stands off the board</source>
        <translation>une pièce est hors de l'échiquier</translation>
    </message>
    <message>
        <source>each side must have exactly one king</source>
        <translation>chaque camp doit avoir un seul roi</translation>
    </message>
    <message>
        <source>a side has more than 16 pieces</source>
        <translation>un camp a plus de 16 pièces</translation>
    </message>
    <message>
        <source>the side that has just moved is in check</source>
        <translation>le camp qui vient de jouer est en échec</translation>
    </message>
    <message>
        <source>Cannot open %s for writing</source>
        <translation>Impossible d'écrire %s</translation>
    </message>
    <message>
        <source>Error during Save</source>
        <translation>Erreur à l'enregistrement</translation>
    </message>
    <message>
        <source>Game not loaded: %s.</source>
        <translation>Partie non chargée : %s.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>the file is not 906 bytes long</source>
        <translation>le fichier ne fait pas 906 octets</translation>
    </message>
    <message>
        <source>Game not loaded</source>
        <translation>Partie non chargée</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Unable to open log file.
Logging disabled</source>
        <translation>Impossible d'ouvrir le journal.
Journal désactivé</translation>
    </message>
    <message>
        <source>Chess for one player against the computer</source>
        <translation>Échecs pour un joueur contre l'ordinateur</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Version 1.2</translation>
    </message>
    <message>
        <source>About Quendal</source>
        <translation>À propos de Quendal</translation>
    </message>
    <message>
        <source>The help system is eay to use. Just move the slider in the Top Box until you get to the subject that you want. </source>
        <translation>L'aide est simple à utiliser. Faites défiler la liste du haut jusqu'au sujet voulu.</translation>
    </message>
    <message>
        <source>Then either Double Click on the Subject or Click on the HELP BUTTON. The text associated with that topic will be displayed in the Bottom box.</source>
        <translation>Double-cliquez ensuite sur le sujet ou cliquez sur le bouton AIDE. Son texte s'affiche dans la zone du bas.</translation>
    </message>
    <message>
        <source>How to Use The Help System</source>
        <translation>Comment utiliser l'aide</translation>
    </message>
    <message>
        <source>Not enough memory</source>
        <translation>Mémoire insuffisante</translation>
    </message>
    <message>
        <source>Please enter a valid number between 0 and 255.</source>
        <translation>Entrez un nombre de 0 à 255.</translation>
    </message>
    <message>
        <source> &quot;White&quot; Square</source>
        <translation> Cases « blanches »</translation>
    </message>
    <message>
        <source> &quot;Black&quot; Square</source>
        <translation> Cases « noires »</translation>
    </message>
    <message>
        <source>Quendal V 1.2 Set Square Colours</source>
        <translation>Quendal V 1.2 Couleurs des cases</translation>
    </message>
    <message>
        <source> File&amp;name:</source>
        <translation> &amp;Nom :</translation>
    </message>
    <message>
        <source> Directory:</source>
        <translation> Dossier :</translation>
    </message>
    <message>
        <source> &amp;Files:</source>
        <translation> &amp;Fichiers :</translation>
    </message>
    <message>
        <source> &amp;Directories:</source>
        <translation> &amp;Dossiers :</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Quendal File Open Game</source>
        <translation>Quendal Ouvrir une partie</translation>
    </message>
    <message>
        <source>Quendal Save Game As</source>
        <translation>Quendal Enregistrer la partie sous</translation>
    </message>
    <message>
        <source>This directory cannot be read.</source>
        <translation>Ce dossier ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%s already exists.
Do you want to replace it?</source>
        <translation>%s existe déjà.
Voulez-vous le remplacer ?</translation>
    </message>
    <message>
        <source>The name is too long: a path may have at most 159 characters.</source>
        <translation>Le nom est trop long : un chemin a au plus 159 caractères.</translation>
    </message>
    <message>
        <source>Quendal Error</source>
        <translation>Quendal Erreur</translation>
    </message>
    <message>
        <source>The clipboard holds neither a position (FEN) nor a game (PGN).</source>
        <translation>Le presse-papiers ne contient ni une position (FEN) ni une partie (PGN).</translation>
    </message>
    <message>
        <source>Game not imported: %s.</source>
        <translation>Partie non importée : %s.</translation>
    </message>
    <message>
        <source>Position not pasted: %s.</source>
        <translation>Position non collée : %s.</translation>
    </message>
    <message>
        <source>Set ply depth</source>
        <translation>Profondeur de recherche</translation>
    </message>
    <message>
        <source>Number of plys:</source>
        <translation>Nombre de demi-coups :</translation>
    </message>
    <message>
        <source>Set Seconds per Move</source>
        <translation>Secondes par coup</translation>
    </message>
    <message>
        <source>Seconds Per Move:</source>
        <translation>Secondes par coup :</translation>
    </message>
    <message>
        <source>Set Seconds per Game</source>
        <translation>Minutes par partie</translation>
    </message>
    <message>
        <source>Seconds Per Game:</source>
        <translation>Minutes par partie :</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouvelle</translation>
    </message>
    <message>
        <source>&amp;Restore...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Import PGN...</source>
        <translation>&amp;Importer PGN...</translation>
    </message>
    <message>
        <source>Export P&amp;GN...</source>
        <translation>E&amp;xporter PGN...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo	ALT+BkSp</source>
        <translation>&amp;Annuler	ALT+RetArr</translation>
    </message>
    <message>
        <source>&amp;Redo	CTRL+BkSp</source>
        <translation>&amp;Rétablir	CTRL+RetArr</translation>
    </message>
    <message>
        <source>&amp;Arrange</source>
        <translation>&amp;Disposer</translation>
    </message>
    <message>
        <source>&amp;Copy Position	CTRL+C</source>
        <translation>&amp;Copier la position	CTRL+C</translation>
    </message>
    <message>
        <source>Copy &amp;Game</source>
        <translation>Copier la &amp;partie</translation>
    </message>
    <message>
        <source>&amp;Paste	CTRL+V</source>
        <translation>C&amp;oller	CTRL+V</translation>
    </message>
    <message>
        <source>&amp;Easy</source>
        <translation>&amp;Facile</translation>
    </message>
    <message>
        <source>&amp;Time per move...</source>
        <translation>&amp;Temps par coup...</translation>
    </message>
    <message>
        <source>T&amp;otal Time...</source>
        <translation>Temps t&amp;otal...</translation>
    </message>
    <message>
        <source>&amp;Matching</source>
        <translation>Au rythme du &amp;joueur</translation>
    </message>
    <message>
        <source>&amp;Infinite</source>
        <translation>&amp;Infini</translation>
    </message>
    <message>
        <source>&amp;Play Search...</source>
        <translation>&amp;Profondeur...</translation>
    </message>
    <message>
        <source>M&amp;ateSearch</source>
        <translation>&amp;Recherche de mat</translation>
    </message>
    <message>
        <source>&amp;Demo mode</source>
        <translation>&amp;Démonstration</translation>
    </message>
    <message>
        <source>&amp;Piece Values...</source>
        <translation>&amp;Valeurs des pièces...</translation>
    </message>
    <message>
        <source>&amp;Sound</source>
        <translation>&amp;Son</translation>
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
        <translation>&amp;Couleurs...</translation>
    </message>
    <message>
        <source>&amp;Reverse board</source>
        <translation>&amp;Retourner l'échiquier</translation>
    </message>
    <message>
        <source>&amp;Show BestLine</source>
        <translation>&amp;Meilleure ligne</translation>
    </message>
    <message>
        <source>Show &amp;Last Move</source>
        <translation>&amp;Dernier coup</translation>
    </message>
    <message>
        <source>Board Si&amp;ze</source>
        <translation>&amp;Taille de l'échiquier</translation>
    </message>
    <message>
        <source>&amp;Move List</source>
        <translation>&amp;Liste des coups</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>How &amp;To Use Help</source>
        <translation>&amp;Utiliser l'aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Level</source>
        <translation>&amp;Niveau</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Display</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Pass</source>
        <translation>&amp;Passer</translation>
    </message>
    <message>
        <source>H&amp;int</source>
        <translation>&amp;Indice</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>&amp;Stop</source>
        <translation>&amp;Arrêter</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Blancs</translation>
    </message>
    <message>
        <source>&amp;Black</source>
        <translation>&amp;Noirs</translation>
    </message>
    <message>
        <source>&amp;Done</source>
        <translation>&amp;Terminer</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Turn</source>
        <translation>T&amp;rait</translation>
    </message>
    <message>
        <source>C&amp;ancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Invalid Move</source>
        <translation>Coup non valable</translation>
    </message>
    <message>
        <source>Move List</source>
        <translation>Liste des coups</translation>
    </message>
    <message>
        <source>PLAY AGAIN</source>
        <translation>REJOUER ?</translation>
    </message>
    <message>
        <source>Queen</source>
        <translation>Dame</translation>
    </message>
    <message>
        <source>Rook</source>
        <translation>Tour</translation>
    </message>
    <message>
        <source>Bishop</source>
        <translation>Fou</translation>
    </message>
    <message>
        <source>Knight</source>
        <translation>Cavalier</translation>
    </message>
    <message>
        <source>Pawn</source>
        <translation>Pion</translation>
    </message>
    <message>
        <source>&amp;Default</source>
        <translation>&amp;Défaut</translation>
    </message>
    <message>
        <source>Quendal Piece Values</source>
        <translation>Quendal Valeurs des pièces</translation>
    </message>
    <message>
        <source>Arrange</source>
        <translation>Disposer</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Généralités</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Play Depth</source>
        <translation>Profondeur</translation>
    </message>
    <message>
        <source>Mate Search</source>
        <translation>Recherche de mat</translation>
    </message>
    <message>
        <source>Pass</source>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Time Per Move</source>
        <translation>Temps par coup</translation>
    </message>
    <message>
        <source>Total Time</source>
        <translation>Temps total</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Temps du joueur</translation>
    </message>
    <message>
        <source>Infinate</source>
        <translation>Infini</translation>
    </message>
    <message>
        <source>Demo Mode</source>
        <translation>Démonstration</translation>
    </message>
    <message>
        <source>Piece Values</source>
        <translation>Valeurs des pièces</translation>
    </message>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Reverse Board</source>
        <translation>Retourner l'échiquier</translation>
    </message>
    <message>
        <source>Show Best Line</source>
        <translation>Meilleure ligne</translation>
    </message>
    <message>
        <source>This option lets you start a new &#13;
new game even if you you are in &#13;
a losing position. </source>
        <translation>Cette commande commence une&#13;
nouvelle partie, même si vous êtes en&#13;
train de perdre.</translation>
    </message>
    <message>
        <source>This option lets you Get an old game&#13;
providing that you have saved on.&#13;
See Save or Save As.</source>
        <translation>Cette commande ouvre une ancienne&#13;
partie, pourvu que vous l'ayez&#13;
enregistrée. Voir Enregistrer et&#13;
Enregistrer sous.</translation>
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
        <translation>Enregistrer (menu Fichier) range la&#13;
partie dans son fichier, sous le nom&#13;
qu'elle a déjà, sans rien demander.&#13;
Une nouvelle partie n'a pas encore de&#13;
nom : Enregistrer en demande alors&#13;
un, comme Enregistrer sous, avec&#13;
l'extension .CHS déjà remplie. Le&#13;
fichier garde la position, le niveau,&#13;
les pendules et les valeurs des&#13;
pièces, mais pas la liste des coups&#13;
joués.</translation>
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
        <translation>Enregistrer sous (menu Fichier) ouvre&#13;
la boîte d'enregistrement.&#13;
Double-cliquez sur un dossier de la&#13;
liste Dossiers pour y aller, et tapez&#13;
un nom dans la zone Nom. Les noms&#13;
courts de 8 lettres au plus, comme&#13;
PARTIE1, sont les plus faciles à&#13;
retrouver ; l'extension .CHS est&#13;
ajoutée pour vous. Si le fichier&#13;
existe déjà, Quendal demande avant de&#13;
le remplacer. Ensuite, Enregistrer&#13;
utilise ce nom.</translation>
    </message>
    <message>
        <source>Leaves (QUITS) Quendal</source>
        <translation>Quitte Quendal.</translation>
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
        <translation>Annuler (menu Édition, ou ALT+RetArr)&#13;
reprend le dernier coup, pour que&#13;
vous puissiez essayer autre chose.&#13;
Chaque Annuler reprend un coup d'un&#13;
seul camp : pour reprendre votre coup&#13;
après la réponse de l'ordinateur,&#13;
annulez deux fois. Après Annuler vous&#13;
jouez le camp au trait et&#13;
l'ordinateur vous attend. Annuler est&#13;
grisé quand il n'y a plus rien à&#13;
reprendre.</translation>
    </message>
    <message>
        <source>Redo (Edit menu, or CTRL+BkSp) plays&#13;
again the move that the last Undo took&#13;
back, so you can see it once more. It&#13;
works until you play a new move of&#13;
your own or ask for a Hint; then the&#13;
moves taken back are gone.</source>
        <translation>Rétablir (menu Édition, ou&#13;
CTRL+RetArr) rejoue le coup que le&#13;
dernier Annuler a repris, pour que&#13;
vous le revoyiez. Cela marche jusqu'à&#13;
ce que vous jouiez un nouveau coup ou&#13;
demandiez un Indice ; les coups&#13;
repris sont alors perdus.</translation>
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
        <translation>Le menu Niveau règle la façon de&#13;
jouer de l'ordinateur : de Facile&#13;
(coups rapides, vos pièces menacées&#13;
encadrées) à Infini, le plus fort, en&#13;
passant par Temps par coup, Temps&#13;
total, Au rythme du joueur et&#13;
Profondeur. Recherche de mat cherche&#13;
un mat. Le niveau choisi est coché et&#13;
affiché dans le panneau ; il est&#13;
gardé pour le prochain lancement.</translation>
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
        <translation>Infini est le niveau le plus fort.&#13;
L'ordinateur n'a pas de limite de&#13;
temps : il cherche de plus en plus&#13;
loin, jusqu'à la profondeur 23, tant&#13;
que vous ne choisissez pas Arrêter&#13;
(seule entrée du menu pendant qu'il&#13;
réfléchit). Il joue alors le meilleur&#13;
coup trouvé. La ligne Profondeur du&#13;
panneau montre où il en est ; sur un&#13;
ordinateur actuel, environ 8 après&#13;
une ou deux secondes et 10 après une&#13;
demi-minute.</translation>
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
        <translation>Temps par coup (menu Niveau) demande&#13;
le nombre de secondes que&#13;
l'ordinateur peut prendre en moyenne&#13;
par coup (5 au début ; les fractions&#13;
comme 12.5 sont permises). Il&#13;
répartit son temps sur 40 coups (puis&#13;
20 de plus à chaque fois), si bien&#13;
qu'un coup long est compensé par des&#13;
coups plus rapides. Les deux pendules&#13;
sont réglées comme si chaque coup&#13;
joué avait pris ce temps. Une valeur&#13;
qui n'est pas un nombre supérieur à 0&#13;
est refusée et rien ne change.</translation>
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
        <translation>Temps total (menu Niveau) fonctionne&#13;
comme Temps par coup, mais pour toute&#13;
la partie : le nombre que vous entrez&#13;
est le temps de l'ordinateur pour&#13;
tous ses coups, en minutes. Pour&#13;
chaque coup il prend environ un 44e&#13;
du temps qui lui reste.</translation>
    </message>
    <message>
        <source>With this option the PC tries to match&#13;
your move within the same time limit as&#13;
you last move.</source>
        <translation>À ce niveau, l'ordinateur essaie de&#13;
jouer son coup dans le même temps que&#13;
vous avez pris pour votre dernier&#13;
coup.</translation>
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
        <translation>Recherche de mat (menu Niveau) fait&#13;
chercher tout de suite à l'ordinateur&#13;
le mat le plus court pour le camp au&#13;
trait et jouer son premier coup ;&#13;
vous jouez ensuite l'autre camp. Au&#13;
bout de chaque ligne il ne suit que&#13;
les échecs, il trouve donc vite les&#13;
mats. Il s'arrête quand il en a&#13;
trouvé un, à la profondeur limite&#13;
(voir Profondeur) ou quand vous&#13;
choisissez Arrêter. S'il ne trouve&#13;
pas de mat il ne joue rien :&#13;
choisissez un autre niveau puis&#13;
Passer pour le faire jouer. Le niveau&#13;
reste Recherche de mat, ses coups&#13;
suivants sont donc aussi des&#13;
recherches de mat.</translation>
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
        <translation>Profondeur (menu Niveau) demande le&#13;
nombre de demi-coups (coups d'un&#13;
camp) que l'ordinateur calcule à&#13;
l'avance, de 1 à 23 ; 23 est la&#13;
valeur par défaut et un nombre plus&#13;
grand compte pour 23. Il n'y a pas de&#13;
limite de temps : comme pour Infini,&#13;
l'ordinateur réfléchit jusqu'à cette&#13;
profondeur ou jusqu'à ce que vous&#13;
choisissiez Arrêter. Tout autre&#13;
niveau, sauf Au rythme du joueur et&#13;
Recherche de mat, remet la profondeur&#13;
à 23.</translation>
    </message>
    <message>
        <source>Pass (on the menu bar) lets the&#13;
computer move in your place: it plays&#13;
the move for the side you had, and you&#13;
go on with the computer's former&#13;
pieces. Pass at the start of a game to&#13;
play Black.</source>
        <translation>Passer (dans la barre de menus) fait&#13;
jouer l'ordinateur à votre place : il&#13;
joue le coup de votre camp, et vous&#13;
continuez avec les pièces qui étaient&#13;
les siennes. Passez au début d'une&#13;
partie pour jouer les Noirs.</translation>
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
        <translation>Disposer (menu Édition) vous laisse&#13;
construire n'importe quelle position.&#13;
Le panneau devient une palette des&#13;
douze pièces et la barre de menus&#13;
montre Terminer, Vider, Trait et&#13;
Annuler. Cliquez sur une pièce de la&#13;
palette pour la choisir. Cliquez sur&#13;
une case vide pour y poser cette&#13;
pièce, ou sur une case occupée pour&#13;
enlever la pièce (pour remplacer une&#13;
pièce, cliquez deux fois). Vider vide&#13;
l'échiquier. Trait dit qui des Blancs&#13;
ou des Noirs joue. Terminer vérifie&#13;
la position (un roi et au plus 16&#13;
pièces par camp, le camp qui vient de&#13;
jouer pas en échec) et continue la&#13;
partie à partir d'elle, vous jouant&#13;
le camp au trait. Annuler remet&#13;
l'ancienne position ; le choix du&#13;
Trait reste.</translation>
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
        <translation>Quendal n'a pas de partie à deux&#13;
joueurs : aucune commande n'en&#13;
commence une, et l'ordinateur répond&#13;
toujours à vos coups. Une partie&#13;
enregistrée marquée à deux joueurs&#13;
(Quendal ne marque jamais une partie&#13;
lui-même) ne ramène que la marque :&#13;
la ligne Niveau affiche Deux joueurs&#13;
et l'ordinateur ne réfléchit plus&#13;
pendant votre temps, mais il joue&#13;
toujours contre vous. La marque reste&#13;
jusqu'à ce que vous ouvriez une autre&#13;
partie ou relanciez Quendal.</translation>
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
        <translation>Démonstration (menu Options) fait&#13;
jouer à l'ordinateur les deux camps,&#13;
partie après partie. Une partie finit&#13;
par un mat, un pat, une nulle selon&#13;
les règles, quand un camp est très en&#13;
retard, ou après 60 coups chacun ; la&#13;
suivante commence aussitôt.&#13;
Choisissez Arrêter (seule entrée de&#13;
la barre de menus pendant qu'il joue)&#13;
pour y mettre fin : le coup en cours&#13;
de réflexion est encore joué, et la&#13;
partie reste sur l'échiquier pour que&#13;
vous la continuiez.</translation>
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
        <translation>Valeurs des pièces (menu Options)&#13;
règle ce que valent les pièces pour&#13;
l'ordinateur, de 0 à 255 en seizièmes&#13;
de la première valeur du pion : au&#13;
début dame 144, tour 76, fou 48,&#13;
cavalier 48, pion 16. Tapez une&#13;
valeur ou déplacez le curseur. Défaut&#13;
remplit dame 150, tour 75, fou et&#13;
cavalier 50 et pion 25. OK fait&#13;
utiliser les valeurs à l'ordinateur&#13;
dès son prochain coup ; Annuler ne&#13;
change rien. Nouvelle les garde, et&#13;
les parties enregistrées les gardent&#13;
aussi ; seul un nouveau lancement de&#13;
Quendal ramène les premières valeurs.</translation>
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
        <translation>Couleurs (menu Affichage) règle les&#13;
couleurs des cases blanches et&#13;
noires. Chacune a trois curseurs,&#13;
rouge, vert et bleu, avec une zone en&#13;
dessous pour la valeur de 0 à 255 ;&#13;
la case du haut montre la couleur à&#13;
mesure que vous la composez. OK met&#13;
aussitôt les nouvelles couleurs sur&#13;
l'échiquier, et elles sont gardées&#13;
pour le prochain lancement. Annuler&#13;
ne change rien.</translation>
    </message>
    <message>
        <source>This Option Turns the Sound (BEEP) on or&#13;
off. The Default is ON.</source>
        <translation>Cette option active ou coupe le son&#13;
(le bip). Au début, il est activé.</translation>
    </message>
    <message>
        <source>This Option is to turn the board around,   &#13;
so you can play Black instead of white.</source>
        <translation>Cette option retourne l'échiquier,&#13;
pour jouer les Noirs plutôt que les&#13;
Blancs.</translation>
    </message>
    <message>
        <source>Show BestLine (Display menu) switches&#13;
on and off the line of moves the&#13;
computer expects, shown in the panel&#13;
with its value while it thinks; when&#13;
it is off, neither is shown. It is on&#13;
at first; the check mark shows when it&#13;
is on.</source>
        <translation>Meilleure ligne (menu Affichage)&#13;
montre ou cache la suite de coups que&#13;
l'ordinateur attend, avec sa valeur,&#13;
dans le panneau pendant qu'il&#13;
réfléchit ; quand elle est cachée, ni&#13;
l'une ni l'autre n'apparaît. Elle est&#13;
montrée au début ; la coche indique&#13;
quand.</translation>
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
        <translation>Vous jouez les Blancs contre&#13;
l'ordinateur (Passer vous fait&#13;
changer de camp). Pour jouer, cliquez&#13;
sur une de vos pièces : elle suit la&#13;
souris. Cliquez ensuite sur la case&#13;
d'arrivée. Un coup impossible, ou qui&#13;
laisse votre roi en échec, est refusé&#13;
et la pièce revient. Pour roquer,&#13;
déplacez le roi de deux cases ; un&#13;
pion qui atteint la dernière rangée&#13;
devient une dame. La partie finit par&#13;
un mat, un pat, la règle des 50&#13;
coups, une troisième répétition ou&#13;
l'abandon de l'ordinateur ; une boîte&#13;
demande alors si vous voulez rejouer&#13;
: Oui commence une nouvelle partie,&#13;
Non quitte Quendal. Il n'y a pas de&#13;
propositions de nulle : Quendal n'en&#13;
propose ni n'en accepte, et vous ne&#13;
pouvez pas abandonner. Indice montre&#13;
le coup que l'ordinateur attend de&#13;
vous.</translation>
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
        <translation>Facile (menu Niveau) est le niveau&#13;
des débutants et le premier choisi :&#13;
l'ordinateur prend environ 5 secondes&#13;
par coup et ne réfléchit pas pendant&#13;
que vous réfléchissez. Il encadre&#13;
chacune de vos pièces qu'il attaque :&#13;
en noir quand vous la défendez, en&#13;
rouge sinon. Pour une partie très&#13;
facile, choisissez Profondeur et&#13;
entrez 1 : l'ordinateur ne calcule&#13;
alors qu'un demi-coup à l'avance,&#13;
mais les cadres ne sont pas montrés à&#13;
ce niveau.</translation>
    </message>
    <message>
        <source>Quendal Help System</source>
        <translation>Aide de Quendal</translation>
    </message>
    <message>
        <source>Help Information:</source>
        <translation>Texte d'aide :</translation>
    </message>
</context>
</TS>
