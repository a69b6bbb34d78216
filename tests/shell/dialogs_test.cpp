/*
 * Tests the start-up sound check and the program's dialogs. The sound check runs against a
 * temporary folder, and RecordingDialogs captures its messages. Real QMessageBox buttons are
 * checked under Qt's Chinese translations. The custom colour dialog, its palette and the about box
 * are checked too. Each modal dialog is driven by a zero-delay single-shot posted before the call
 * that opens it, which runs inside that dialog's event loop.
 */
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <fstream>

#include "platform/qt_seams.h"
#include "platform/translations.h"
#include "shell/about_dialog.h"
#include "shell/colour_dialogs.h"
#include "shell/fakes.h"
#include "shell/startup.h"

namespace pelvoro::testing {
namespace {

// Creates the parent folders first, so a file can land deep inside the sound folder. The content
// is one byte because only the file's presence is checked here.
void writeFile(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "x";
}

TEST(StartUpChecks, EverySoundFileMustBeThereAndTheDevice) {
  QTemporaryDir dir;
  const auto folder = toPath(dir.path());
  RecordingDialogs dialogs;
  // The box names the first file missing, with its full path on a second line.
  EXPECT_FALSE(soundReady(true, folder, dialogs));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text,
            "未发现音效文件!\n" + pathText(resourcePath(folder, kSoundFolder, soundFileName(Sound::祝贺))));

  for (int i = 0; i < kSoundCount; ++i) writeFile(resourcePath(folder, kSoundFolder, soundFileName(Sound(i))));
  // All sounds are written and then 引擎's file is removed, so the box must name that file.
  std::filesystem::remove(resourcePath(folder, kSoundFolder, soundFileName(Sound::引擎)));
  EXPECT_FALSE(soundReady(true, folder, dialogs)) << "the last of the seven is missing";
  EXPECT_EQ(dialogs.shown.back().text,
            "未发现音效文件!\n" + pathText(resourcePath(folder, kSoundFolder, soundFileName(Sound::引擎))));
  writeFile(resourcePath(folder, kSoundFolder, soundFileName(Sound::引擎)));
  EXPECT_TRUE(soundReady(true, folder, dialogs));
  // A passing check shows no box, so the count stays at two.
  EXPECT_EQ(dialogs.shown.size(), 2u);

  // With the first argument false the check fails with the device message, even though every file
  // is present.
  EXPECT_FALSE(soundReady(false, folder, dialogs));
  EXPECT_EQ(dialogs.shown.back().text, "DirectSound 初始化失败!");
}

// The real message boxes, with Qt's own Chinese translations loaded as the program loads them.
TEST(QtDialogs, StandardButtonsReadInChinese) {
  ASSERT_TRUE(installQtTranslations(*QCoreApplication::instance())) << "qt6-translations-l10n is installed";
  QtDialogs dialogs;
  QStringList buttons;
  // Posts a callback that runs inside the next box's modal loop. It collects that box's button
  // texts and clicks the chosen answer. The texts from both boxes are sorted before comparing, so
  // button order does not matter.
  const auto answerWith = [&](QMessageBox::StandardButton answer) {
    QTimer::singleShot(0, [&buttons, answer] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      for (QAbstractButton* b : box->buttons()) buttons << b->text();
      box->button(answer)->click();
    });
  };
  answerWith(QMessageBox::No);
  EXPECT_FALSE(dialogs.ask("Pelvoro", "是否保存为演示? "));
  answerWith(QMessageBox::Ok);
  dialogs.message("Pelvoro", "你选的车型太大了!", MessageIcon::None);
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)"), QStringLiteral("确定")}))
      << buttons.join(QStringLiteral(" | ")).toStdString();
}

TEST(CustomColours, DefaultsThenCancelChangeNothingAndOkApplies) {
  ColourTable table;
  table.groundColour = {255, 0, 0};
  CustomColourDialog dialog(table, nullptr);
  // Clicks the button captioned 缺省(&D). It resets the dialog's own swatches, and swatch 0 is the
  // ground colour, but the table passed in stays as it was.
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == QStringLiteral("缺省(&D)")) b->click();
  EXPECT_EQ(dialog.swatches()[0], (Rgb{170, 170, 170}));
  EXPECT_EQ(dialog.colours().groundColour, (Rgb{170, 170, 170})) << "OK would apply the defaults";
  EXPECT_EQ(table.groundColour, (Rgb{255, 0, 0})) << "nothing is applied before OK";
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("自定义颜色"));
}

TEST(CustomColours, PickingInThePaletteSetsTheSwatchAndRestoresTheCaption) {
  CustomColourDialog dialog(ColourTable{}, nullptr);
  QString captionWhileOpen;
  std::vector<QRect> marks;
  // editSwatch opens the palette modally. This callback runs inside it, reads the caption while
  // the palette is open, then picks cell 8.
  QTimer::singleShot(0, &dialog, [&] {
    auto* palette = dialog.findChild<PaletteDialog*>();
    ASSERT_NE(palette, nullptr);
    captionWhileOpen = dialog.windowTitle();
    palette->pick(8);  // green
  });
  dialog.editSwatch(4);  // the body
  EXPECT_EQ(captionWhileOpen, QStringLiteral("自定义车身颜色"));
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("自定义颜色"));
  EXPECT_EQ(dialog.colours().bodyColour, (Rgb{0, 255, 0}));

  // Rejecting the palette leaves the swatch at what was picked before.
  QTimer::singleShot(0, &dialog, [&] { dialog.findChild<PaletteDialog*>()->reject(); });
  dialog.editSwatch(4);
  EXPECT_EQ(dialog.colours().bodyColour, (Rgb{0, 255, 0})) << "cancel keeps the swatch";
}

TEST(PaletteDialog, CellsSitInNineColumnsWithCancelInTheLastTwo) {
  PaletteDialog palette({0, 0, 255}, nullptr);
  // Cells are 22 pixels apart, and cell 9 starts a new row at cell 0's left, so there are nine
  // columns. Cell 33 is the last cell. The cancel button starts at cell 34's left, in the last two
  // places of that row, and must not overlap cell 33.
  EXPECT_EQ(palette.cellRect(1).left() - palette.cellRect(0).left(), 22);
  EXPECT_EQ(palette.cellRect(9).top() - palette.cellRect(0).top(), 22);
  EXPECT_EQ(palette.cellRect(9).left(), palette.cellRect(0).left());
  const QRect last = palette.cellRect(33);
  EXPECT_TRUE(palette.rect().contains(last));
  auto* cancel = palette.findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->geometry().left(), palette.cellRect(34).left());
  EXPECT_FALSE(cancel->geometry().intersects(last));
}

TEST(About, CaptionTitleAndVersion) {
  AboutDialog about(nullptr);
  EXPECT_EQ(about.windowTitle(), QStringLiteral("关于 Pelvoro"));
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblTitle"))->text(), QStringLiteral("Pelvoro"));
  // PELVORO_VERSION is a macro used as a string literal, so the label must read 版本 followed by
  // exactly that text.
  EXPECT_EQ(about.findChild<QLabel*>(QStringLiteral("lblVersion"))->text(),
            QStringLiteral("版本 ") + QStringLiteral(PELVORO_VERSION));
}

}  // namespace
}  // namespace pelvoro::testing
