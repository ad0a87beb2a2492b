// Logic behind the shared controls: the dialog layer, the PIN prompt, navigation, display rules.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "views/shell/Navigator.h"
#include "views/widgets/DialogHost.h"
#include "views/widgets/PinCodeController.h"
#include "views/widgets/UiHelpers.h"

// Exercises a dialog host, a PIN prompt, a page stack and a set of static display rules. A dialog
// is opened with three callbacks, in the order confirm, decline, dismiss, and the returned id is
// what finish or close later takes. The prompt needs its host and dialog id before submit or
// cancel, because both end that dialog through the host. The PIN source is static and so outlives
// a prompt; the case that sets it clears it at the end.
TEST(DialogHostTest, ActionsRunAfterTheDialogIsClosed) {
  DialogHost host;
  QStringList events;
  QObject::connect(&host, &DialogHost::closeRequested,
                   [&](int id) { events.append(QStringLiteral("closed %1").arg(id)); });
  const int yes =
      host.open(QStringLiteral("YesNoAlertDialog"), {},
                {[&] { events.append(QStringLiteral("confirm")); }, [&] { events.append(QStringLiteral("decline")); },
                 [&] { events.append(QStringLiteral("dismiss")); }});
  EXPECT_EQ(host.openCount(), 1);
  host.finish(yes, DialogHost::Confirmed);
  host.finish(yes, DialogHost::Dismissed);  // the popup's own close report comes after: ignored
  // The signal and the callbacks write to the same list, so this checks order as well as count:
  // the close report first, then a single confirm.
  EXPECT_EQ(events, (QStringList{QStringLiteral("closed %1").arg(yes), QStringLiteral("confirm")}));
  EXPECT_EQ(host.openCount(), 0);

  events.clear();
  // Only the dismiss callback is filled in, so a close that wrongly counted as a dismissal would
  // show up in the list.
  const int progress = host.open(QStringLiteral("ProgressDialog"), {}, {{}, {}, [&] { events.append("dismiss"); }});
  host.close(progress);  // closed by the program: no action
  EXPECT_EQ(events, QStringList{QStringLiteral("closed %1").arg(progress)});
  EXPECT_EQ(DialogHost::dialogUrl(QStringLiteral("views/home/AccountDialog")),
            QUrl(QStringLiteral("qrc:/Norvane/views/home/AccountDialog.qml")));
}

TEST(PinCodeControllerTest, RightPinConfirmsWrongPinShowsTheErrorLine) {
  DialogHost host;
  int successes = 0;
  const int id = host.open(QStringLiteral("AlertDialog"), {}, {[&] { ++successes; }, {}, {}});
  PinCodeController::setLockCodeSource([] { return QStringLiteral("4826"); });
  PinCodeController prompt;
  prompt.setHost(&host);
  prompt.setDialogId(id);
  // No QML engine creates this prompt, so the completion step is called by hand. The PIN source
  // must already be set at this point.
  prompt.componentComplete();
  // The PIN is read once, when the prompt opens.
  PinCodeController::setLockCodeSource([] { return QStringLiteral("0000"); });
  QSignalSpy cleared(&prompt, &PinCodeController::cleared);

  // This is what the source returns by now; its refusal proves that the prompt kept 4826.
  EXPECT_FALSE(prompt.submit(QStringLiteral("0000")));
  EXPECT_FALSE(prompt.submit(QStringLiteral("1234")));
  EXPECT_EQ(prompt.errorText(), QStringLiteral("Please Introduce Correct PIN"));
  // Each refused PIN emits the signal once, so two refusals give two.
  EXPECT_EQ(cleared.size(), 2);
  EXPECT_TRUE(host.isOpen(id)) << "attempts are not limited";
  EXPECT_TRUE(prompt.submit(QStringLiteral("4826")));
  EXPECT_EQ(successes, 1);
  EXPECT_FALSE(host.isOpen(id));
  PinCodeController::setLockCodeSource({});
}

TEST(PinCodeControllerTest, CancelClosesWithoutSuccess) {
  DialogHost host;
  int successes = 0, declines = 0;
  const int id = host.open(QStringLiteral("AlertDialog"), {}, {[&] { ++successes; }, [&] { ++declines; }, {}});
  PinCodeController prompt;
  prompt.setHost(&host);
  prompt.setDialogId(id);
  // Cancelling needs no PIN, so componentComplete is not called. It runs the decline callback.
  prompt.cancel();
  EXPECT_EQ(successes, 0);
  EXPECT_EQ(declines, 1);
  EXPECT_FALSE(host.isOpen(id));
}

TEST(NavigatorTest, PushPopReplaceAll) {
  Navigator nav;
  QSignalSpy replaced(&nav, &Navigator::replaceAllRequested);
  nav.replaceAll(QStringLiteral("splash/SplashScreen"));
  nav.push(QStringLiteral("contents/ContentDetailScreen"));
  EXPECT_EQ(nav.currentPage(), QStringLiteral("contents/ContentDetailScreen"));
  nav.pop();
  nav.pop();  // the last page stays
  EXPECT_EQ(nav.pages(), QStringList{QStringLiteral("splash/SplashScreen")});
  nav.push(QStringLiteral("A"));
  nav.replaceAll(QStringLiteral("home/HomeScreen"));
  EXPECT_EQ(nav.pages(), QStringList{QStringLiteral("home/HomeScreen")});
  // Only the two replaceAll calls count here; the pushes and pops between them emit nothing on
  // this signal.
  ASSERT_EQ(replaced.size(), 2);
  EXPECT_EQ(replaced.last().at(0).toUrl(), QUrl(QStringLiteral("qrc:/Norvane/views/home/HomeScreen.qml")));
}

TEST(UiHelpersTest, RatingAndLayoutRules) {
  EXPECT_EQ(UiHelpers::formatRating(QStringLiteral("7.84")), QStringLiteral("7.8"));
  EXPECT_EQ(UiHelpers::formatRating(QStringLiteral("7")), QStringLiteral("7.0"));
  EXPECT_EQ(UiHelpers::formatRating(QString()), QStringLiteral("0.0"));
  EXPECT_EQ(UiHelpers::formatRating(QStringLiteral("n/a")), QStringLiteral("0.0"));
  EXPECT_TRUE(UiHelpers::isLargeWindow(1920, 1030));
  // This size and the next each shrink one side of the accepted one, so width and height must both
  // be large enough.
  EXPECT_FALSE(UiHelpers::isLargeWindow(1400, 1030));
  EXPECT_FALSE(UiHelpers::isLargeWindow(1920, 800));
  EXPECT_TRUE(UiHelpers::isSvgFile(QStringLiteral("automatic.SVG")));
  EXPECT_FALSE(UiHelpers::isSvgFile(QStringLiteral("svg.png")));
}
