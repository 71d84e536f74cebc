# One set of warnings for every target of the project, linked by each (an
# interface library carries compile options only to those that link it, so a
# library's users outside the project are left alone).
option(VEXTORA_WARNINGS_AS_ERRORS "Turn every compiler warning into an error (CI turns it on)" OFF)

add_library(vextora_warnings INTERFACE)
target_compile_options(vextora_warnings INTERFACE
  -Wall -Wextra -Wshadow -Wnon-virtual-dtor -Wconversion
  # clang's -Wconversion also takes in -Wsign-conversion, which GCC's leaves
  # out for C++: the set means the same with both compilers.
  $<$<CXX_COMPILER_ID:Clang>:-Wno-sign-conversion>
  $<$<BOOL:${VEXTORA_WARNINGS_AS_ERRORS}>:-Werror>)
