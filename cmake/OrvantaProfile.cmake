# Profile-guided optimisation of an optimised gcc build (scripts/build.sh drives it):
#   ORVANTA_PROFILE=generate:DIR  counts what the code does into DIR (the training build)
#   ORVANTA_PROFILE=use:DIR       lays the code out by those counts (the build that ships)
# The profile's file names are kept relative to the build folder, so that the training build
# and the one that uses it may live in different folders.
set(ORVANTA_PROFILE "" CACHE STRING "Profile-guided optimisation: generate:DIR or use:DIR")

if(ORVANTA_PROFILE MATCHES "^(generate|use):(.+)$")
  set(orvanta_profile_mode ${CMAKE_MATCH_1})
  set(orvanta_profile_dir ${CMAKE_MATCH_2})
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    message(FATAL_ERROR "ORVANTA_PROFILE needs gcc")
  endif()
  add_compile_options(-fprofile-prefix-path=${CMAKE_BINARY_DIR})
  if(orvanta_profile_mode STREQUAL "generate")
    add_compile_options(-fprofile-generate=${orvanta_profile_dir} -fprofile-update=single)
    add_link_options(-fprofile-generate=${orvanta_profile_dir})
  else()
    # Code the training never ran, or that changed since, is optimised as usual.
    add_compile_options(-fprofile-use=${orvanta_profile_dir} -fprofile-partial-training
                        -Wno-missing-profile -Wno-coverage-mismatch)
  endif()
elseif(ORVANTA_PROFILE)
  message(FATAL_ERROR "ORVANTA_PROFILE is generate:DIR or use:DIR, not '${ORVANTA_PROFILE}'")
endif()
