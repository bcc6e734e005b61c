// The translations: the language chosen from the environment, every stored text of the
// menus, dialogs and help translated in each shipped language, every menu keeping one
// mnemonic per item, and the translated texts fitting the fields the English was sized
// for. (tools/texts/texts.py check covers the texts written in code and the placeholders.)
#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "display/info.h"
#include "display/layout.h"
#include "platform/dialog.h"
#include "platform/drawing.h"
#include "platform/translate.h"
#include "shell/about.h"
#include "shell/colors.h"
#include "shell/filedlg.h"
#include "shell/helpwind.h"
#include "shell/inputdlg.h"
#include "shell/menus.h"
#include "shell/msgdlg.h"
#include "shell/pvalue.h"

namespace {

// The parameterised tests at the end run once for each code listed here, so a new language joins
// them by being added to this array. The first test does not read it: its `shipped` lambda names
// its own codes.
const char* const Languages[] = {"de", "fr"};

TEST(Language, IsChosenFromTheEnvironmentAsTheCLibraryDoes) {
    // Stands in for the lookup of translation files, so the cases do not depend on what is
    // installed. It accepts bare codes only: for "de_AT.UTF-8@euro" to give "de", territory,
    // encoding and modifier have to be cut off before the comparison.
    auto shipped = [](const std::string& code) { return code == "de" || code == "fr"; };
    struct Case {
        // A null pointer is a variable that is not set, while "" is one that is set but empty. An
        // expected "" means the program stays in English.
        const char *language, *lcAll, *lcMessages, *lang, *expected;
    } cases[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "fr_CA.UTF-8", "fr"},
        {nullptr, nullptr, nullptr, "de_AT.UTF-8@euro", "de"},
        {nullptr, nullptr, nullptr, "it_IT.UTF-8", ""}, // not shipped: English
        {nullptr, nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, nullptr, nullptr, ""},
        {nullptr, "C", nullptr, "de_DE.UTF-8", ""},          // LC_ALL first
        {nullptr, "", nullptr, "fr_FR.UTF-8", "fr"},         // empty is unset
        {nullptr, nullptr, "fr_FR", "de_DE.UTF-8", "fr"},    // LC_MESSAGES before LANG
        {"de", nullptr, nullptr, "C.UTF-8", ""},             // a C locale ignores LANGUAGE
        {"de", nullptr, nullptr, nullptr, ""},               // and so does no locale
        {"es:fr:de", nullptr, nullptr, "it_IT.UTF-8", "fr"}, // the first shipped one
        {"en_GB:de", nullptr, nullptr, "de_DE.UTF-8", ""},   // English is asked for first
        {"pt_BR", nullptr, nullptr, "de_CH.UTF-8", "de"},    // then the locale itself
    };
    for (const Case& c : cases) {
        // Names the four inputs in a failure, with "-" for an unset variable, since a std::string
        // cannot be built from a null pointer.
        SCOPED_TRACE(std::string(c.language ? c.language : "-") + " " + (c.lcAll ? c.lcAll : "-") +
                     " " + (c.lcMessages ? c.lcMessages : "-") + " " + (c.lang ? c.lang : "-"));
        EXPECT_EQ(ChooseLanguage(c.language, c.lcAll, c.lcMessages, c.lang, shipped), c.expected);
    }
}

// Every template the program has, with the texts its fields get while it runs.
struct Shown {
    const DialogTemplate* dialog;
    // 0 together with an empty `texts` marks a template that gets no texts at run time; only its
    // own captions and controls are then checked.
    int field;                      // the control the texts go into
    // These are lookup keys for tr(), so they must match the English in the program character for
    // character, including odd blanks as in " BLACK RESIGNS ". A changed wording there has to be
    // repeated here.
    std::vector<const char*> texts; // English sources
};
const std::vector<Shown>& Dialogs() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The entries only point at the templates.
    static const std::vector<Shown> dialogs = {
        {&AboutTemplate, 0, {}},
        {&HowToTemplate, 0, {}},
        {&ColorsDialogTemplate, 0, {}},
        {&PieceValueDialogTemplate, 0, {}},
        {&FileOpenTemplate, 0, {}},
        {&FileSaveTemplate, 0, {}},
        {&InputDialogTemplate,
         ID_INPUTPROMPT,
         {"Seconds Per Move:", "Seconds Per Game:", "Number of plys:"}},
        {&ErrorDialogTemplate,
         4090,
         {"Invalid time.  No change made.", "Wrong number of pieces", "Illegal King position",
          "Please enter a valid number between 0 and 255.", "File not found", "Error during Save",
          "Not enough memory", "Game not loaded"}},
        {&EndDialogTemplate,
         4090,
         {"CHECK MATE", "STALE MATE", "50 MOVE RULE", "3 FOLD REPETITION", " WHITE RESIGNS",
          " BLACK RESIGNS "}},
    };
    return dialogs;
}

// Adds this menu and then, depth first, each popup below it as an entry of its own. Keeping the
// levels apart matters because a mnemonic has to be unique only within one menu. The spans are
// views, so the item tables must outlive the list.
void MenuTexts(std::span<const MenuItem> items, std::vector<std::span<const MenuItem>>* menus) {
    menus->push_back(items);
    for (const MenuItem& item : items)
        if (item.Flags & MF_POPUP) MenuTexts(item.Popup, menus);
}
std::vector<std::span<const MenuItem>> Menus() {
    std::vector<std::span<const MenuItem>> menus;
    for (auto bar : {QuendalMenu, QuendalTMenu, QuendalEMenu}) MenuTexts(bar, &menus);
    return menus;
}

// Picks the controls whose template text is checked for translation and size. Controls of other
// types, and those with a null text, are passed over.
bool Shows(const DialogControl& c) {
    return c.Text && (c.Type == ControlType::Static || c.Type == ControlType::Button ||
                      c.Type == ControlType::DefaultButton || c.Type == ControlType::GroupBox);
}

// '&' marks the mnemonic and is not drawn ("&&" is one '&').
std::string Drawn(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] != '&' || (i + 1 < text.size() && text[++i] == '&')) out += text[i];
    return out;
}

// Runs each test in the language given as its parameter. The language is shared by the whole
// process, so it is set before any text is fetched and put back afterwards.
class Translation : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        InitMetrics();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so a missing
        // translation file is reported as such and not as a series of missing texts.
        ASSERT_TRUE(UseLanguage(GetParam())) << TranslationFile(GetParam()) << " is not there";
        code = GetParam();
        screen = GetDC(nullptr);
    }
    void TearDown() override {
        ReleaseDC(nullptr, screen);
        // Back to English, or tests that run later in the same process would see this language.
        UseLanguage("");
    }
    // What to do about a text without a translation, for whoever added it.
    std::string Missing(const char* text, const std::string& where) const {
        return code + ": no translation of \"" + text + "\" (" + where +
               "): mark it TR_NOOP(...) where it is written, run python3 tools/texts/texts.py "
               "update and write its translation in translations/quendal_" +
               code + ".ts";
    }
    int Width(const std::string& text) const {
        SIZE size{};
        GetTextExtentPoint(screen, text.c_str(), int(text.size()), &size);
        return size.cx;
    }
    // The lines a text takes in a box `width` pixels wide, broken between words.
    int Lines(const std::string& text, int width) const {
        // Greedy wrapping: words join the current line until the next would exceed the width. With
        // a width of 100, words of 60, 30 and 50 pixels and blanks of 5, the first two make 95,
        // the third would make 150 and starts line two. An empty text gives 0 lines.
        int lines = 0;
        std::string line;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find_first_of(" \n", at);
            std::string word = text.substr(at, end == std::string::npos ? end : end - at);
            std::string tried = line.empty() ? word : line + " " + word;
            // The first word of a line is never broken off, so a single word wider than the box
            // still counts as one line.
            if (!line.empty() && Width(tried) > width) {
                lines++;
                tried = word;
            }
            line = tried;
            // A newline closes the line even when it is empty, so blank lines count. After a final
            // newline nothing is left over, and "a\n" is one line.
            if (end != std::string::npos && text[end] == '\n') {
                lines++;
                line.clear();
            }
            at = end == std::string::npos ? text.size() : end + 1;
        }
        return lines + (line.empty() ? 0 : 1);
    }
    // Whether a translated text fits a control of the given size in pixels.
    bool Fits(ControlType type, const std::string& text, const RECT& box) const {
        const int w = box.right - box.left, h = box.bottom - box.top;
        const std::string drawn = Drawn(text);
        SIZE line{};
        GetTextExtentPoint(screen, "Ag", 2, &line);
        if (type == ControlType::Static)
            return Lines(drawn, w) * line.cy <= std::max(h, int(line.cy));
        return Width(drawn) + 8 <= w; // a button's or a frame title's margins
    }

    std::string code;
    // Valid from SetUp to TearDown; Width, and through it Lines and Fits, measures with it.
    HDC screen = nullptr;
};

TEST_P(Translation, EveryMenuItemIsTranslatedAndKeepsOneMnemonic) {
    for (std::span<const MenuItem> menu : Menus()) {
        // Fresh for each menu, so the same letter may serve in different popups.
        std::map<char, std::string> mnemonics;
        for (const MenuItem& item : menu) {
            if (!item.Text) continue;
            ASSERT_TRUE(HasTranslation(item.Text)) << Missing(item.Text, "a menu item");
            const std::string shown = tr(item.Text);
            // Items without a mnemonic in English need none in translation and are left out of the
            // comparison.
            if (!std::strchr(item.Text, '&')) continue;
            const size_t amp = shown.find('&');
            ASSERT_NE(amp, std::string::npos) << code << ": \"" << shown << "\" lost its mnemonic";
            const char key = char(std::tolower(shown[amp + 1]));
            EXPECT_EQ(mnemonics.count(key), 0u) << code << ": \"" << shown << "\" and \""
                                                << mnemonics[key] << "\" share Alt+" << key;
            mnemonics[key] = shown;
            // Compares only whether both texts have a tab or both have none, not what follows it.
            EXPECT_EQ(std::string(item.Text).find('\t') == std::string::npos,
                      shown.find('\t') == std::string::npos)
                << code << ": \"" << shown << "\": the key shown after the tab";
        }
    }
}

TEST_P(Translation, EveryDialogTextIsTranslatedAndFitsItsField) {
    const SIZE units = DialogBaseUnits();
    for (const Shown& shown : Dialogs()) {
        const DialogTemplate& t = *shown.dialog;
        SCOPED_TRACE(t.Name);
        // A caption must be translated, but its width is not checked.
        if (t.Caption) {
            EXPECT_TRUE(HasTranslation(t.Caption)) << Missing(t.Caption, t.Name);
        }
        for (const DialogControl& c : t.Controls) {
            const RECT box = DialogUnitsToPixels(c.X, c.Y, c.W, c.H, units);
            if (Shows(c)) {
                ASSERT_TRUE(HasTranslation(c.Text)) << Missing(c.Text, t.Name);
                EXPECT_TRUE(Fits(c.Type, tr(c.Text), box))
                    << code << ": \"" << tr(c.Text) << "\" does not fit its field in " << t.Name
                    << " (" << box.right - box.left << " x " << box.bottom - box.top
                    << " pixels): choose a shorter wording";
            }
            // The control that gets texts at run time is tested with each of them against the same
            // box, in addition to its template text.
            if (c.Id != shown.field || c.Id == -1) continue;
            for (const char* text : shown.texts) {
                ASSERT_TRUE(HasTranslation(text)) << Missing(text, t.Name);
                EXPECT_TRUE(Fits(c.Type, tr(text), box))
                    << code << ": \"" << tr(text) << "\" does not fit the message of " << t.Name
                    << " (" << box.right - box.left << " x " << box.bottom - box.top
                    << " pixels): choose a shorter wording";
            }
        }
    }
}

TEST_P(Translation, EveryHelpTopicAndTextIsTranslatedAndEachLineFitsTheBox) {
    std::set<std::string> topics;
    for (const char* topic : HelpTopics) {
        ASSERT_TRUE(HasTranslation(topic)) << Missing(topic, "a help topic");
        // The window reads a chosen topic back into 26 bytes.
        EXPECT_LT(std::strlen(tr(topic)), 26u) << code << ": the topic \"" << tr(topic) << "\"";
        EXPECT_TRUE(topics.insert(tr(topic)).second)
            << code << ": two topics \"" << tr(topic) << "\"";
        const char* text = HelpText(topic);
        ASSERT_TRUE(HasTranslation(text)) << Missing(topic, "the help text of this topic");
        const std::string translated = tr(text);
        // Splits at "\r\n" and measures the last line before leaving the loop. For "ab\r\ncd" the
        // first pass takes "ab" and moves `from` to 4, the second finds no further break, takes
        // "cd" and stops.
        for (size_t from = 0;;) {
            const size_t end = translated.find("\r\n", from);
            const std::string line =
                translated.substr(from, end == std::string::npos ? end : end - from);
            // As the English: the box's 320 pixels less its frame, margins and scroll bar.
            EXPECT_LE(Width(line), 296) << code << ", " << topic << ": " << line;
            if (end == std::string::npos) break;
            from = end + 2;
        }
    }
}

TEST_P(Translation, ThePanelsLabelsAndTextsFitTheirFields) {
    Window owner(nullptr, "owner");
    // Created after SetUp has switched the language, because the labels are measured with the text
    // they already hold, without a call to tr().
    auto* panel = new TInfoWindow(&owner, "InfoWindow");
    // A label has its text from the start; it reaches as far as the next field of its row.
    for (Window* child : panel->Children()) {
        auto* label = dynamic_cast<TStatic*>(child);
        // Fields that start out empty are filled during play; their texts are listed below.
        if (!label || label->GetText().empty()) continue;
        // Starts from the label's own width and shrinks to the nearest field to its right at the
        // same Y. A label at X 10 with width 80 and a neighbour at X 60 has 50 pixels, so its text
        // may take 48.
        int room = label->Attr.W;
        for (Window* other : panel->Children())
            if (other->Attr.Y == label->Attr.Y && other->Attr.X > label->Attr.X)
                room = std::min(room, other->Attr.X - label->Attr.X);
        EXPECT_LE(Width(label->GetText()) + 2, room)
            << code << ": the panel's label \"" << label->GetText() << "\"";
    }
    struct Field {
        TStatic* field;
        std::vector<const char*> texts;
    } fields[] = {
        {panel->Color, {"White", "Black"}},
        {panel->Level,
         {"Two Player", "Easy", "Infinte", "MateSearch", "Match users time", "Play-Depth = %d",
          "%1.0f sec / move", "%2.2f min / game"}},
        {panel->Message,
         {"Using opening library", "CHECK", "Mate in %d Moves", "Mate in %d Move!",
          "IMPOSSIBLE MOVE ", "ILLEGAL MOVE ", "Invalid Move"}},
    };
    for (const Field& f : fields)
        for (const char* text : f.texts) {
            ASSERT_TRUE(HasTranslation(text)) << Missing(text, "the panel");
            // Room for the widest number each format takes in play.
            std::string shown = tr(text);
            // Replaces the first occurrence of each format, so "%2.2f min / game" is measured as
            // "99.99 min / game". A translation has to keep the format spelled exactly like this
            // to be widened.
            for (auto [from, to] : {std::pair{"%1.0f", "999"}, {"%2.2f", "99.99"}, {"%d", "23"}})
                if (size_t at = shown.find(from); at != std::string::npos)
                    shown.replace(at, std::strlen(from), to);
            EXPECT_LE(Width(shown), f.field->Attr.W)
                << code << ": \"" << shown << "\" in the panel";
        }
}

// The language code becomes the end of the test name, which lets a filter select a single
// language.
INSTANTIATE_TEST_SUITE_P(Shipped, Translation, ::testing::ValuesIn(Languages),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
