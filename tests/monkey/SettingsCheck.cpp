/*
 * Checks the settings file on disk against the running store. snapshot() copies the file, decodes
 * the copy, compares its entries with the store's and then tests the types of four keys, returning
 * at the first fault; damagedFileFound() only looks for a file set aside. Both answer with a text
 * that is empty when they find nothing wrong.
 */
#include "tests/monkey/SettingsCheck.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "platform/engine/base/UserDefault.h"
#include "platform/engine/base/UserDefaultFormat.h"

namespace fs = std::filesystem;

namespace {

bool isBool(const std::string& text) { return text == "true" || text == "false"; }

// Takes an optional minus and at least one digit: "-12" passes, while "-", "+5" and an empty text
// do not. The size of the number is not checked.
bool isInt(const std::string& text) {
    if (text.empty()) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    return true;
}

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

}  // namespace

std::string SettingsCheck::snapshot(const std::string& scratch) {
    engine::UserDefault* store = engine::UserDefault::getInstance();
    const std::string path = store->filePath();
    std::error_code error;
    // A failed lookup also ends here, since exists() answers false on an error.
    if (!fs::exists(path, error)) return "";  // nothing stored yet
    const std::string copy = scratch + "/settings-copy.txt";
    // The copy has one fixed name, so each snapshot in a folder replaces the last.
    fs::copy_file(path, copy, fs::copy_options::overwrite_existing, error);
    if (error) return "the settings file " + path + " could not be copied: " + error.message();
    std::map<std::string, std::string> entries;
    if (!engine::UserDefaultFormat::decode(readAll(copy), entries))
        return "the settings file " + path + " is damaged when opened again";
    // Whole maps of raw text are compared, so a key missing on either side counts as a difference
    // too.
    if (entries != store->rawEntries()) return "the settings file " + path + " differs from the store";
    const char* const bools[] = {"MUSIC", "EFFECT", "f_st"};
    for (const char* key : bools) {
        auto found = entries.find(key);
        // A key that is not stored passes.
        if (found != entries.end() && !isBool(found->second))
            return std::string("the stored ") + key + " is not a bool: " + found->second;
    }
    auto lang = entries.find("USER_LANG");
    if (lang != entries.end() && !isInt(lang->second)) return "the stored USER_LANG is not a number: " + lang->second;
    return "";
}

std::string SettingsCheck::damagedFileFound() {
    const std::string aside = engine::UserDefault::getInstance()->filePath() + ".corrupt";
    std::error_code error;
    return fs::exists(aside, error) ? "the store found its settings file damaged (" + aside + ")" : "";
}
