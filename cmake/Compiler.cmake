# Demos and peers replay only tic commands, so arithmetic must come out the same everywhere:
# signed overflow wraps, and floating-point operations are never fused.
add_compile_options(-fwrapv -ffp-contract=off -fno-exceptions)
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)

if(TW_SANITIZE)
  # Left shifts of negative and large values are defined since C++20, and the games rely on them.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=shift-base,vptr
                      -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(TW_SANITIZE _GLIBCXX_ASSERTIONS)
endif()

find_program(TW_CCACHE ccache)
if(TW_CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${TW_CCACHE})
endif()

find_program(TW_MOLD mold)
if(TW_MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# The angle and state tables are worked out at compile time.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  add_compile_options(-fconstexpr-steps=100000000)
endif()
