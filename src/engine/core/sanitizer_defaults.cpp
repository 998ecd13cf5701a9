// What the address sanitizer is not to count as a leak, in every program of the project.
#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps its tables in globals. Unloaded, it would leave them looking like
// leaks, so under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The window layer talks to the desktop through D-Bus, whose library keeps one buffer to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

#endif
