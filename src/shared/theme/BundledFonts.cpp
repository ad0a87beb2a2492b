/*
 * Registers the font files of the resource folder with Qt and makes Roboto at 14 pixels the
 * application font, once per process.
 */
#include "shared/theme/BundledFonts.h"

#include <QDirIterator>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>

bool BundledFonts::load() {
  static bool loaded = false;
  if (loaded) return true;
  int added = 0;
  QDirIterator it(QStringLiteral(":/assets/fonts"), {QStringLiteral("*.ttf"), QStringLiteral("*.otf")}, QDir::Files);
  while (it.hasNext())
    if (QFontDatabase::addApplicationFont(it.next()) >= 0) ++added;
  // Stays false when no file could be added, so a later call tries again.
  loaded = added > 0;
  if (loaded) {
    QFont font(QStringLiteral("Roboto"));
    font.setPixelSize(14);
    QGuiApplication::setFont(font);
  }
  return loaded;
}
