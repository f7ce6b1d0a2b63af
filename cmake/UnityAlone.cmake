# Library sources (src/, tests/support) compiled alone rather than in a batch with the other
# sources of their directory (docs/ci-cost.md), relative to the top folder, one a line, in order.
# A batch is one translation unit: a source belongs here when its file-local names (anonymous
# namespaces, static functions and constants, `using namespace`) clash with those of another
# source of its directory ("redefinition of", "is ambiguous"), or when it configures a header
# with macros (stb's *_IMPLEMENTATION). For new code, a name of its own is the better mend: today
# every source of src/ and tests/support compiles in its directory's batches.
set(QEL_UNITY_ALONE_SRC
  src/platform/input/XServerTime.cpp # Xlib's macros (None, Status, KeyPress, ...)
)
