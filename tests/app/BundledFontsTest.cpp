// Arabic text set in the theme's family is drawn by the bundled Arabic face in the weight asked for,
// whatever fonts the machine has: page titles use a light weight that the usual system fallback
// (DejaVu Sans here) lacks, and there the letters were drawn apart.
#include <gtest/gtest.h>

#include <QFont>
#include <QFontDatabase>
#include <QRawFont>
#include <QTextLayout>

#include "views/theme/BundledFonts.h"

namespace {

// The faces that draw `text` in `font`, with their weights.
QList<QPair<QString, int>> facesDrawing(const QString& text, const QFont& font) {
  QTextLayout layout(text, font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  QList<QPair<QString, int>> faces;
  for (const QGlyphRun& run : layout.glyphRuns()) faces.append({run.rawFont().familyName(), run.rawFont().weight()});
  return faces;
}

}  // namespace

TEST(BundledFonts, ArabicInTheThemeFamilyUsesTheBundledFaceInEachWeight) {
  ASSERT_TRUE(BundledFonts::load());
  const QString arabic = QString::fromLatin1(BundledFonts::kArabicFamily);
  ASSERT_TRUE(QFontDatabase::families().contains(arabic));

  // "Settings" as the Arabic page titles it (one word: a space between words is Roboto's own).
  const QString title = QString::fromUtf8("\u0627\u0644\u0625\u0639\u062f\u0627\u062f\u0627\u062a");
  const struct {
    QFont::Weight weight;
    int drawn;  // the face's own weight class
  } cases[] = {{QFont::ExtraLight, QFont::ExtraLight},
               {QFont::Light, QFont::Light},
               {QFont::Normal, QFont::Normal},
               {QFont::Medium, QFont::Medium},
               {QFont::Bold, QFont::Bold}};
  for (const auto& c : cases) {
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(38);
    font.setWeight(c.weight);
    const auto faces = facesDrawing(title, font);
    ASSERT_FALSE(faces.isEmpty());
    for (const auto& [family, weight] : faces) {
      EXPECT_EQ(family, arabic) << "weight " << c.weight;
      EXPECT_EQ(weight, c.drawn) << "weight " << c.weight;
    }
  }

  // Latin text stays Roboto's.
  QFont latin(QStringLiteral("Roboto"));
  latin.setWeight(QFont::Light);
  for (const auto& [family, weight] : facesDrawing(QStringLiteral("Catch Up"), latin))
    EXPECT_EQ(family, QStringLiteral("Roboto"));
}
