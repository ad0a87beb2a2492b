/* Preloaded into the soak's player: keeps every shared library loaded until the process ends.
 * LeakSanitizer reports at exit; a block allocated by a library that was unloaded before then (an
 * audio or driver plug-in opened and closed again) shows only a bare address that no symboliser can
 * name, and no suppression can match. With unloading a no-op, each report names its library. */
int dlclose(void *handle) {
  (void)handle;
  return 0;
}
