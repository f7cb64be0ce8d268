#pragma once
// A fresh settings folder for each test, removed afterwards.
#include <gtest/gtest.h>

#include <string>

class SettingsFolderTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Whole contents of a file, "" when it cannot be read.
  static std::string ReadFile(const std::string& path);
  static void WriteFile(const std::string& path, const std::string& bytes);

  std::string root_;
};
