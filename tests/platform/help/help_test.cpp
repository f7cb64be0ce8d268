#include "help.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

class HelpTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "shell_help_tests";
      static char* argv[] = {name, nullptr};
      new QApplication(argc, argv);
    }
  }

  void SetUp() override {
    alerts_.clear();
    reviva::SetHelpAlert([this](QWidget*, const QString& text) { alerts_.push_back(text); });
  }

  void TearDown() override {
    if (QWidget* window = reviva::HelpWindow()) delete window;
    reviva::SetHelpFolder({});
    reviva::SetHelpAlert({});
  }

  static void WritePage(const QString& path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<html><body>page</body></html>");
  }

  static QUrl Shown() {
    QWidget* window = reviva::HelpWindow();
    if (window == nullptr) return {};
    return window->findChild<QTextBrowser*>()->source();
  }

  std::vector<QString> alerts_;
};

TEST_F(HelpTest, TopicsSelectTheirPages) {
  const std::pair<int, const char*> cases[] = {
      {0, "index.htm"},         {1, "pgs/credits.htm"},      {2, "pgs/rules.htm"},     {3, "pgs/strategy.htm"},
      {4, "pgs/interface.htm"}, {5, "pgs/rules_dialog.htm"}, {6, "pgs/opponents.htm"}, {7, "pgs/preferences.htm"},
      {8, "pgs/server.htm"},    {9, "pgs/puppet.htm"},       {10, "index.htm"},        {12, "index.htm"},
      {-1, "index.htm"}};
  for (const auto& [topic, page] : cases) EXPECT_EQ(reviva::HelpPage(topic), QString(page)) << topic;
}

TEST_F(HelpTest, OpensTheTopicPageInOneWindow) {
  QTemporaryDir folder;
  WritePage(folder.filePath("index.htm"));
  WritePage(folder.filePath("pgs/rules.htm"));
  reviva::SetHelpFolder(folder.path());

  ShowHelp(2);
  ASSERT_NE(reviva::HelpWindow(), nullptr);
  EXPECT_TRUE(reviva::HelpWindow()->isVisible());
  EXPECT_EQ(Shown(), QUrl::fromLocalFile(folder.filePath("pgs/rules.htm")));

  QWidget* first = reviva::HelpWindow();
  ShowHelp(12);
  EXPECT_EQ(reviva::HelpWindow(), first);
  EXPECT_EQ(Shown(), QUrl::fromLocalFile(folder.filePath("index.htm")));
  EXPECT_TRUE(alerts_.empty());
}

TEST_F(HelpTest, MissingPagesShowTheMessageAndNoWindow) {
  QTemporaryDir folder;
  reviva::SetHelpFolder(folder.filePath("nothing-here"));
  ShowHelp(0);
  ShowHelp(7);
  ASSERT_EQ(alerts_.size(), 2u);
  EXPECT_EQ(alerts_[0], "You must have HtmlHelp installed to access the help documents");
  EXPECT_EQ(reviva::HelpWindow(), nullptr);
}

TEST_F(HelpTest, DefaultFolderIsHelpInTheDataFolder) {
  EXPECT_EQ(reviva::HelpFolder(), QDir::current().filePath("help"));
}

// The pages we ship: every topic has one, each has a title, and every link inside them leads to
// a page that exists.
TEST_F(HelpTest, ShippedPagesCoverEveryTopicAndTheirLinksResolve) {
  const QDir source(QStringLiteral(REVIVA_HELP_SOURCE_DIR));
  for (int topic = 0; topic <= 9; ++topic) {
    const QString path = source.filePath(reviva::HelpPage(topic));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString html = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(html.contains(QRegularExpression("<title>[^<]+</title>"))) << path.toStdString();
    const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)\""));
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      if (target.startsWith("http")) continue;
      EXPECT_TRUE(QFileInfo(QFileInfo(path).dir().filePath(target)).isFile())
          << path.toStdString() << " -> " << target.toStdString();
    }
  }
}

}  // namespace
