// The graphics driver keeps its tables in globals. Unloaded, it would leave them looking like leaks
// to the sanitizer, so under the sanitizer no library is ever unloaded.
#ifdef __SANITIZE_ADDRESS__
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
