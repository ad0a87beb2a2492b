#pragma once

class MyApp;

// Tells the user that a change was not saved (the store refused it, or the disk did not take it),
// with the program's one text for it. Nothing happens without a root or a toast service.
void tellChangesNotSaved(MyApp* app);
