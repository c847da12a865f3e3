// Compiles the test programs' shared precompiled headers.
