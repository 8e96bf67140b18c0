# The simulator's version, one for this build and the web build (web/CMakeLists.txt), whose
# programs answer --version with it. packaging/changelog has an entry for each.
set(TALMUN_VERSION 1.0.0)
