// Defaults for every program of the sanitized build; ASAN_OPTIONS still overrides them.
//
// GCC 12's leak checker guesses where a dynamic TLS block begins from a header that this C library no
// longer writes before it. When a block lands 16 bytes into a page, the checker scans the range that the
// stray bytes give and dies at exit with "Tracer caught signal 11". The graphics driver's TLS makes that
// a rare failure of any test that draws. Without the guess, the blocks are still reached, and scanned,
// through the thread's table of them.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
