#include "platform/profile.h"
#include "platform/safewrite.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <sys/stat.h>

namespace {

// The file as lines without their terminators, and which terminator it used.
struct ProfileText {
    std::vector<std::string> lines;
    bool crlf = false;
};

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

bool SameName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c + 32) : c; };
               return lower(x) == lower(y);
           });
}

// The section a "[name]" line opens, or false when the line is no section header.
bool SectionName(std::string_view line, std::string_view* name) {
    line = Trim(line);
    if (line.empty() || line.front() != '[') return false;
    size_t close = line.find(']');
    *name = Trim(line.substr(1, close == std::string_view::npos ? line.npos : close - 1));
    return true;
}

// The key and value of a "key=value" line; comments (';') and other lines are none.
bool KeyLine(std::string_view line, std::string_view* key, std::string_view* value) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '[') return false;
    size_t eq = t.find('=');
    if (eq == std::string_view::npos) return false;
    *key = Trim(t.substr(0, eq));
    *value = Trim(t.substr(eq + 1));
    return true;
}

std::string ProfilePath(const char* fileName) {
    if (std::strchr(fileName, '/')) return fileName;
    return ProfileDirectory() + "/" + fileName;
}

// Through stdio: a stream would make a locale at each of the start's dozen look-ups.
ProfileText ReadProfile(const std::string& path) {
    ProfileText text;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (!in) return text;
    std::string all;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) all.append(chunk, n);
    std::fclose(in);
    for (size_t start = 0; start < all.size();) {
        size_t end = std::min(all.find('\n', start), all.size());
        std::string line = all.substr(start, end - start);
        if (start == 0) text.crlf = !line.empty() && line.back() == '\r';
        if (!line.empty() && line.back() == '\r') line.pop_back();
        text.lines.push_back(std::move(line));
        start = end + 1;
    }
    return text;
}

// Index range [begin, end) of the first section called `section`: `begin` is its
// header line. begin == lines.size() when there is none.
struct SectionSpan {
    size_t begin, end;
};

SectionSpan FindSection(const ProfileText& text, std::string_view section) {
    size_t n = text.lines.size();
    for (size_t i = 0; i < n; ++i) {
        std::string_view name;
        if (!SectionName(text.lines[i], &name) || !SameName(name, section)) continue;
        size_t end = i + 1;
        while (end < n && !SectionName(text.lines[end], &name)) ++end;
        return {i, end};
    }
    return {n, n};
}

// Line index of the key inside the section, or span.end when it is missing.
size_t FindKey(const ProfileText& text, SectionSpan span, std::string_view key) {
    for (size_t i = span.begin + 1; i < span.end; ++i) {
        std::string_view k, v;
        if (KeyLine(text.lines[i], &k, &v) && SameName(k, key)) return i;
    }
    return span.end;
}

// The value of the key, or false when the file, section or key is missing.
bool LookUp(const char* section, const char* key, const char* fileName, std::string* value) {
    if (!section || !key || !fileName) return false;
    ProfileText text = ReadProfile(ProfilePath(fileName));
    SectionSpan span = FindSection(text, section);
    if (span.begin == text.lines.size()) return false;
    size_t at = FindKey(text, span, key);
    if (at == span.end) return false;
    std::string_view k, v;
    KeyLine(text.lines[at], &k, &v);
    value->assign(v);
    return true;
}

bool MakeDirectories(const std::string& dir) {
    for (size_t slash = 1; slash != std::string::npos; slash = dir.find('/', slash + 1)) {
        std::string part = dir.substr(0, slash);
        if (!part.empty() && mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) return false;
    }
    return mkdir(dir.c_str(), 0777) == 0 || errno == EEXIST;
}

// Writes the whole text in place of the file (a linked profile stays linked), so a
// reader sees either the old file or the new one, never a part.
bool ReplaceFile(const std::string& path, const ProfileText& text) {
    size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash > 0 && !MakeDirectories(path.substr(0, slash)))
        return false;
    std::string data;
    for (const std::string& line : text.lines) data += line + (text.crlf ? "\r\n" : "\n");
    return WriteFileSafely(path.c_str(), data.data(), data.size()) == writeok;
}

// Names and values that would break the line structure of the file are refused.
bool FitsOnLine(const char* s, const char* alsoForbidden) {
    return !s || (!std::strpbrk(s, "\r\n") && !std::strpbrk(s, alsoForbidden));
}

} // namespace

std::string ProfileDirectory() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && config[0] == '/') return std::string(config) + "/quendal";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : "") + "/.config/quendal";
}

int GetPrivateProfileInt(const char* section, const char* key, int defaultValue,
                         const char* fileName) {
    std::string value;
    if (!LookUp(section, key, fileName, &value)) return defaultValue;
    const char* p = value.c_str();
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') ++p;
    long long n = 0;
    for (; *p >= '0' && *p <= '9'; ++p) n = std::min<long long>(n * 10 + (*p - '0'), INT_MAX);
    return int(negative ? -n : n);
}

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                            char* out, int size, const char* fileName) {
    if (!out || size <= 0) return 0;
    std::string value;
    if (!LookUp(section, key, fileName, &value)) value = defaultValue ? defaultValue : "";
    size_t n = std::min(value.size(), size_t(size - 1));
    std::memcpy(out, value.data(), n);
    out[n] = '\0';
    return int(n);
}

int WritePrivateProfileString(const char* section, const char* key, const char* value,
                              const char* fileName) {
    if (!section || !fileName || !FitsOnLine(section, "]") || !FitsOnLine(key, "=") ||
        !FitsOnLine(value, ""))
        return 0;
    std::string path = ProfilePath(fileName);
    ProfileText text = ReadProfile(path);
    SectionSpan span = FindSection(text, section);
    bool haveSection = span.begin < text.lines.size();
    auto& lines = text.lines;

    if (!key) { // remove the section
        if (!haveSection) return 1;
        lines.erase(lines.begin() + long(span.begin), lines.begin() + long(span.end));
        return ReplaceFile(path, text) ? 1 : 0;
    }
    size_t at = haveSection ? FindKey(text, span, key) : lines.size();
    bool haveKey = haveSection && at < span.end;
    if (!value) { // remove the key
        if (!haveKey) return 1;
        lines.erase(lines.begin() + long(at));
        return ReplaceFile(path, text) ? 1 : 0;
    }

    std::string line = std::string(key) + "=" + value;
    if (haveKey) {
        lines[at] = line;
    } else if (haveSection) {
        // After the section's last key, so blank lines and comments before the next
        // section stay where they are.
        size_t after = span.begin + 1;
        for (size_t i = span.begin + 1; i < span.end; ++i) {
            std::string_view k, v;
            if (KeyLine(lines[i], &k, &v)) after = i + 1;
        }
        lines.insert(lines.begin() + long(after), line);
    } else {
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        std::string header = "[";
        header.append(section).append("]");
        lines.push_back(std::move(header));
        lines.push_back(line);
    }
    return ReplaceFile(path, text) ? 1 : 0;
}
