// How the sanitizers behave, compiled in so that a test does the same however it is started.

#ifdef __SANITIZE_ADDRESS__

extern "C" {

const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// The leak checker follows the thread-local storage of libraries that were loaded later by watching each
// lookup of it. With the graphics driver's storage it records blocks that are not there, and crashes at the
// exit as it reads them. The driver's thread-local storage holds nothing of ours.
const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Mesa never frees a few kilobytes that its globals point to, so they turn into leaks when SDL unloads it,
// and by then have no name that a suppression could match. Keeping libraries loaded hides nothing else.
int dlclose(void*) { return 0; }
}

#endif
