// Compiles nothing: its target owns a precompiled header other targets reuse.
