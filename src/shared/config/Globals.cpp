/*
 * Holds the one AppGlobals object, built on the first call.
 */
#include "shared/config/Globals.h"

AppGlobals& globals() {
  static AppGlobals values;
  return values;
}
