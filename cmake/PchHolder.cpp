// The holder of a shared precompiled header: it compiles nothing of its own.
