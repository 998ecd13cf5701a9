// How the address sanitizer runs in every program of the project: what it is not to count as a
// leak, and what it is not to follow.
#ifdef __SANITIZE_ADDRESS__

// The graphics driver keeps its tables in globals. Unloaded, it would leave them looking like
// leaks, so under the sanitizer no library is ever unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

// The window layer talks to the desktop through D-Bus, whose library keeps one buffer to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
// That known buffer is no news, and its summary would follow a refusal's one line on the error
// stream.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// Following the thread-local blocks that libraries loaded later ask for, this compiler's runtime
// takes the 16 bytes before a block for a header that the C library no longer writes. A block of
// the software graphics driver's compiler that starts 16 bytes into a page is then read as a range
// of gigabytes at a small address, and the leak check crashes at exit. Those blocks hold none of
// our memory, so they are not followed.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
