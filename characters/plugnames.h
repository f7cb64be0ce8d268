#pragma once
// Names and genders of character files, answered without loading the character: the display
// name derived from the file name, and the built-in tables of the maker's own characters for
// plug-ins that give no usable gender word.
#include <cstdint>
#include <string>
#include <vector>

// The name contains "HF " anywhere: a picture character's folder.
bool IsHFPuppet(const std::string& name);

// 0 for seat 2, 1 for seat 3, 2 for seat 4, 0 for any other.
int SeatToCacheSlot(int seat);

// A picture character: from the first "HF " up to the next "\" or "/", or the end. A name starting with
// "pla": the rest up to the first "." with "_" as blanks. Otherwise string 50501 of the library
// in the folder, or the name itself.
std::string GetPlugInDisplayName(const std::string& folder, const std::string& file);
// A picture character: the three characters after the first "HF ". Otherwise string 50500 of the library;
// out is left as it was when the library cannot be opened.
void GetPlugInShortName(const std::string& folder, const std::string& file, std::string& out);

// 2 when the display name is in the male table, else 1 (the female table, or neither).
uint8_t GetPuppetGenderByName(const std::string& folder, const std::string& file);
// A draw of 1 or 2 (always taken), replaced by the library's gender word; no usable word leaves
// it to GetPuppetGenderByName.
uint8_t GetPuppetGenderByFile(const std::string& folder, const std::string& file);

// The files of the list whose library has a display name (string 50501), with those names
// position for position; the others are left out of every list of characters.
struct NamedCharacterFiles {
  std::vector<std::string> files;
  std::vector<std::string> names;
};
NamedCharacterFiles ListNamedCharacters(const std::string& folder, const std::vector<std::string>& files);
