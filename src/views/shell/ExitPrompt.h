#pragma once

#include <functional>

class MyApp;

// The exit confirmation of the start pages: Yes ends the program; No, a click outside or Escape close
// the prompt and run `closed`.
void openExitPrompt(MyApp* app, std::function<void()> closed);
