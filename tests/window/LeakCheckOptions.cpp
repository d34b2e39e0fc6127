// Mesa's software GL driver keeps allocations that it frees only at process exit, after the GL loader has
// unloaded it, so a leak report at exit can no longer tell them from the program's own. The window suite
// leaves leak checking to the other suites, which run the same engine code without a GL driver; the address
// and undefined-behaviour checks stay on here.
extern "C" const char* __lsan_default_options() {
    return "detect_leaks=0";
}
