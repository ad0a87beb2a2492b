#pragma once

#include <QJsonObject>
#include <QString>

class QQuickWindow;

// A look at the texts a window shows, for the end-to-end tests' layout check: every visible text
// item with where it is drawn, what of it its clipping ancestors let through, and whether it was
// cut short. A debug facility: the program answers only when NORVANE_LAYOUT_PROBE names a file.
//
// The answer is one JSON object: "window" {width, height} and "texts", one object per visible,
// non-empty Text, TextInput or TextEdit:
//   text, kind ("Text"...), path (the named and custom items above it, outermost first),
//   layer ("popup@<address>" for a popup's contents, which lie above the pages, "<Page>@<address>"
//   for a page of a stack, "window" for the rest),
//   opacity (its own times its ancestors'), item and drawn rectangles in window coordinates
//   ([x, y, width, height]; drawn is where the glyphs go, which may spill out of the item),
//   shown (drawn cut to the clipping ancestors; null when nothing of it shows),
//   cutBy (the clipping ancestors that cut into it: {type, scrolls}, where scrolls says that the
//   ancestor is a list's or a flickable's viewport), elide, truncated, wrap, lineCount,
//   maximumLineCount, implicitWidth and width.
namespace LayoutProbe {

constexpr const char* kVariable = "NORVANE_LAYOUT_PROBE";

QJsonObject snapshot(QQuickWindow* window);

// When NORVANE_LAYOUT_PROBE names a file: creating "<file>.request" makes the program remove the
// request and write the window's snapshot to <file> (whole, by renaming it into place).
void answerRequests(QQuickWindow* window);

}  // namespace LayoutProbe
