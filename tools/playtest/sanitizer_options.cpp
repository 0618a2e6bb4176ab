#ifdef __SANITIZE_ADDRESS__

/// The leak checker guesses where the thread-local data of a loaded library lies, and with the GL driver's it now and
/// then guesses wrong and crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

#endif
