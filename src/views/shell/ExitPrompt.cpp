/*
 * Opens the yes/no dialog through the application root and ties its three endings to exitApp() or
 * `closed`; without a root nothing opens and `closed` is not run.
 */
#include "views/shell/ExitPrompt.h"

#include <QPointer>

#include "blocs/localization/AppLocalizations.h"
#include "views/shell/MyApp.h"

void openExitPrompt(MyApp* app, std::function<void()> closed) {
  if (!app) return;
  // The dialog's action may run after the root is gone.
  QPointer<MyApp> root(app);
  app->openDialog(QStringLiteral("YesNoAlertDialog"),
                  {{QStringLiteral("title"), AppLocalizations::text(QStringLiteral("exit"))},
                   {QStringLiteral("description"), AppLocalizations::text(QStringLiteral("exit_description"))},
                   {QStringLiteral("boxHeight"), 250}},
                  {[root] {
                     if (root) root->exitApp(0);
                   },
                   closed, closed});
}
