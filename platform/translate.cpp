#include "platform/translate.h"

#include <QCoreApplication>
#include <QString>

#include <string>
#include <unordered_map>

const char* tr(const char* source) {
    // Keyed by the source pointer: the texts are string literals, so each stays put,
    // and the answer must outlive the call.
    static std::unordered_map<const char*, std::string> cache;
    auto it = cache.find(source);
    if (it != cache.end()) return it->second.c_str();
    std::string text = QCoreApplication::translate("Quendal", source).toStdString();
    return cache.emplace(source, std::move(text)).first->second.c_str();
}
