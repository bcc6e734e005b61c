// Translation of the texts a user sees.
//
// Every user-visible text goes through tr() with its English source text; with no
// translation installed the source comes back unchanged. Numbers formatted into panel
// fields are not touched here: they keep their fixed formats whatever the locale.
//
// A text kept in a table or a constant, to be translated where it is shown, is marked
// TR_NOOP("...") where it is written, so that tools/texts finds it as it finds the
// literals of tr("..."). Translations live in translations/quendal_<code>.ts.
#pragma once

#include <functional>
#include <string>

// Marks a stored text for translation; it stays the English source.
#define TR_NOOP(text) text

// Answers the text for the current language, UTF-8, valid for the rest of the run.
const char* tr(const char* source);

// The language for an environment, as the C library chooses its messages' language: the
// first of LC_ALL, LC_MESSAGES and LANG that is set and not empty is the locale, and a
// locale of "C" or "POSIX" (or none) means English. Otherwise each entry of LANGUAGE (a
// colon-separated list) and then the locale is tried in turn ("de_AT.UTF-8" as "de_AT",
// then "de"): the first that is English or for which `shipped` answers true wins.
// Answers the code ("de"), or "" for English. Null arguments count as unset.
std::string ChooseLanguage(const char* language, const char* lcAll, const char* lcMessages,
                           const char* lang,
                           const std::function<bool(const std::string&)>& shipped);

// The catalogue of a language: <exe dir>/../share/quendal/translations/quendal_<code>.qm
// (in the build tree and in an installation alike).
std::string TranslationFile(const std::string& code);

// Makes `code` the language of tr() ("" for English); answers false, leaving English, when
// its catalogue cannot be loaded. The window system chooses at start from the environment;
// tests and screenshots switch with this.
bool UseLanguage(const std::string& code);

// Whether the current catalogue has a text of its own for `source` (tests).
bool HasTranslation(const char* source);
