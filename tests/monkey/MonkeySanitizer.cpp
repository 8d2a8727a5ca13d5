// The monkey's processes host a JVM opened with dlopen, as the host does.
// Under LeakSanitizer: the JVM keeps its own allocations until the process
// ends; none of them is ours.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libzip.so\n"
           "leak:libz.so\n"
           "leak:libjli.so\n";
}

// Under AddressSanitizer: the leak check cannot walk the dynamic TLS of a
// libjvm opened with dlopen, so that tracking is off.
extern "C" __attribute__((visibility("default"))) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
