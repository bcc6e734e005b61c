/*
 * Picks a language from the environment's locale variables, loads its Qt catalogue and answers
 * source texts through a cache. UseLanguageOfEnvironment passes the variables and a file-exists
 * test to ChooseLanguage, then hands the resulting code to UseLanguage, which swaps the installed
 * translator. The current code and the translator are shared static state: UseLanguage writes
 * both, tr() picks its cache by the code, and HasTranslation asks the translator itself.
 */
#include "platform/translate.h"

#include <cstdlib>

#include <QCoreApplication>
#include <QFileInfo>
#include <QString>
#include <QTranslator>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/application.h"
#include "platform/private/native.h"

static std::string currentLanguage;
static std::unique_ptr<QTranslator> translator;

const char* tr(const char* source) {
    // One cache per language, never emptied: an answer must outlive the call, also when
    // a test switches languages. Keyed by the text, as menus pass copies of their items.
    static std::map<std::string, std::unordered_map<std::string, std::string>> caches;
    auto& cache = caches[currentLanguage];
    auto it = cache.find(source);
    if (it != cache.end()) return it->second.c_str();
    InitPlatform();
    std::string text = QCoreApplication::translate("Quendal", source).toStdString();
    // Elements of an unordered_map stay in place when it rehashes, so pointers given out earlier
    // remain valid as texts are added.
    return cache.emplace(source, std::move(text)).first->second.c_str();
}

// "de_AT.UTF-8@euro" as {"de_AT", "de"}: the language with its country, then alone.
static std::vector<std::string> Candidates(const std::string& locale) {
    // With neither mark present, find_first_of gives npos and substr keeps the whole name.
    std::string name = locale.substr(0, locale.find_first_of(".@"));
    std::vector<std::string> codes;
    if (name.empty()) return codes;
    codes.push_back(name);
    size_t underscore = name.find('_');
    if (underscore != std::string::npos) codes.push_back(name.substr(0, underscore));
    return codes;
}

std::string ChooseLanguage(const char* language, const char* lcAll, const char* lcMessages,
                           const char* lang,
                           const std::function<bool(const std::string&)>& shipped) {
    std::string locale;
    for (const char* value : {lcAll, lcMessages, lang})
        if (value && value[0]) {
            locale = value;
            break;
        }
    // Decided before LANGUAGE is read: with LANG=C.UTF-8 alone, a LANGUAGE of "de" has no effect.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "";
    std::vector<std::string> tried;
    for (std::string list = language ? language : ""; !list.empty();) {
        size_t colon = list.find(':');
        tried.push_back(list.substr(0, colon));
        // Without the npos test, npos + 1 would wrap to 0 and the last entry would repeat forever.
        list = colon == std::string::npos ? "" : list.substr(colon + 1);
    }
    tried.push_back(locale);
    for (const std::string& entry : tried)
        for (const std::string& code : Candidates(entry)) {
            // English needs no catalogue, so it ends the search: "en:de" gives English even when
            // de is shipped, while "fr:de" with only de shipped gives "de".
            if (code == "en" || code.starts_with("en_")) return "";
            if (shipped(code)) return code;
        }
    return "";
}

std::string TranslationFile(const std::string& code) {
    InitPlatform();
    return QCoreApplication::applicationDirPath().toStdString() +
           "/../share/quendal/translations/quendal_" + code + ".qm";
}

bool UseLanguage(const std::string& code) {
    InitPlatform();
    // The old language goes first, so a failed load below cannot leave it in force.
    if (translator) QCoreApplication::removeTranslator(translator.get());
    translator.reset();
    currentLanguage.clear();
    if (code.empty()) return true;
    auto loaded = std::make_unique<QTranslator>();
    if (!loaded->load(QString::fromStdString(TranslationFile(code)))) return false;
    QCoreApplication::installTranslator(loaded.get());
    translator = std::move(loaded);
    currentLanguage = code;
    return true;
}

bool HasTranslation(const char* source) {
    return translator && !translator->translate("Quendal", source).isEmpty();
}

void UseLanguageOfEnvironment() {
    const std::string code =
        ChooseLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                       std::getenv("LANG"), [](const std::string& c) {
                           return QFileInfo::exists(QString::fromStdString(TranslationFile(c)));
                       });
    UseLanguage(code);
}
