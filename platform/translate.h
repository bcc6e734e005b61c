// Translation of the texts a user sees.
//
// Every user-visible text goes through tr() with its English source text; with no
// translation installed the source comes back unchanged. Numbers formatted into panel
// fields are not touched here: they keep their fixed formats whatever the locale.
#pragma once

// Answers the text for the current language, UTF-8, valid for the rest of the run.
const char* tr(const char* source);
