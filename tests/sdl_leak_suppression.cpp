// Linked into the tests that read game devices. Where a D-Bus bus answers (a
// desktop session; CI has none), SDL opens D-Bus connections for its own use,
// and libdbus keeps a buffer until dbus_shutdown, which SDL 2.26 never calls.
// LeakSanitizer reads this suppression from here; it names SDL's D-Bus library
// only, nothing of the project's own code.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
