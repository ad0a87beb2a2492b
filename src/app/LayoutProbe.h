#pragma once

#include <QImage>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <functional>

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
// An item with a true "layoutCover" property (an opaque backdrop) hides the texts drawn before it
// that lie wholly beneath it: their "shown" is null and "coveredBy" names the cover.
namespace LayoutProbe {

constexpr const char* kVariable = "NORVANE_LAYOUT_PROBE";

QJsonObject snapshot(QQuickWindow* window);

// The snapshot of `window` laid out at `size`: the window is taken out of its maximised or full-screen
// state and resized; once it has drawn two frames at that size (or after five seconds) the snapshot
// is taken with a picture of the window, the window's state and geometry are restored, and `done`
// gets both after the window has drawn at its own size again. An empty `size` snapshots the window
// as it is (and gives no picture).
void snapshotAt(QQuickWindow* window, QSize size, std::function<void(QJsonObject, QImage)> done);

// When NORVANE_LAYOUT_PROBE names a file: creating "<file>.request" makes the program remove the
// request and write the window's snapshot to <file> (whole, by renaming it into place). A request
// holding "<width>x<height>" (e.g. "1300x800") asks for the snapshot at that window size; its
// picture is written first, to <file>.png.
void answerRequests(QQuickWindow* window);

}  // namespace LayoutProbe
