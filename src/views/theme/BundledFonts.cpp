#include "views/theme/BundledFonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

const char* const BundledFonts::kArabicFamily = "Noto Sans Arabic";

bool BundledFonts::load() {
  static bool loaded = false;
  if (loaded) return true;
  int added = 0;
  QDirIterator it(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
  while (it.hasNext())
    if (QFontDatabase::addApplicationFont(it.next()) >= 0) ++added;
  loaded = added > 0;
  if (loaded) {
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
    // Left to the system, Arabic in a light title weight fell back to a face without that weight or
    // without Arabic shaping, drawn with its letters apart. A substitute is tried before the system's
    // fallback, on every platform.
    QFont::insertSubstitution(QStringLiteral("Roboto"), QString::fromLatin1(kArabicFamily));
  }
  return loaded;
}
