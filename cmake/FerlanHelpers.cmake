# Shared build functions of the suite.

# Adds every direct sub-folder of DIR that has a CMakeLists.txt, in name order.
function(ferlan_add_subdirectories dir)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}/${dir}" "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${dir}/${child}/CMakeLists.txt")
      add_subdirectory("${dir}/${child}")
    endif()
  endforeach()
endfunction()

# Collects the sources and headers of a folder (not recursing into tests/ or
# bench/). Headers are listed so that AUTOMOC always sees them.
function(ferlan_glob_sources out dir)
  # Matched on the paths below `dir`, so that a checkout whose own path holds
  # a "tests" or "bench" folder still finds its sources.
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS RELATIVE "${dir}" "${dir}/*.cpp" "${dir}/*.c" "${dir}/*.h")
  list(FILTER srcs EXCLUDE REGEX "(^|/)tests/")
  list(FILTER srcs EXCLUDE REGEX "(^|/)bench/")
  list(TRANSFORM srcs PREPEND "${dir}/")
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()

# ferlan_add_gtest(<name> SOURCES ... LIBS ... [TEST_PREFIX <prefix>] [SANITIZE])
# One GoogleTest program per folder; each test case runs on its own under CTest.
# Every program starts from platform/testing/test_main.cpp, which gives each
# test process its own settings, instance, XDG and temporary folders and no
# display. SANITIZE builds the program with AddressSanitizer and UBSan (its
# SOURCES then list the code under test too); TEST_PREFIX sets its CTest names
# apart when one folder builds the same tests twice.
function(ferlan_add_gtest name)
  if(NOT FERLAN_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "SANITIZE" "TEST_PREFIX" "SOURCES;LIBS" ${ARGN})
  if(NOT T_SOURCES)
    file(GLOB T_SOURCES CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  endif()
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} ferlan_test_main)
  if(T_SANITIZE)
    target_sources(${name} PRIVATE $<TARGET_OBJECTS:ferlan_asan_options>)
    target_compile_options(${name} PRIVATE
      -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${name} PRIVATE -fsanitize=address,undefined)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/tests")
  target_compile_definitions(${name} PRIVATE
    FERLAN_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    FERLAN_STAGE_DIR="${FERLAN_STAGE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_PREFIX "${T_TEST_PREFIX}"
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    PROPERTIES TIMEOUT 300)
endfunction()

# ferlan_check_layers(<target> ...)
# Checks the #include graph of app/, platform/, libs/ and plugins/ against the
# layers declared in cmake/layers.txt before the given targets build: an
# include into a higher layer, or a new loop between folders, is a build error.
function(ferlan_check_layers)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  file(GLOB_RECURSE layered_sources CONFIGURE_DEPENDS
    "${CMAKE_SOURCE_DIR}/app/*.h" "${CMAKE_SOURCE_DIR}/app/*.cpp"
    "${CMAKE_SOURCE_DIR}/platform/*.h" "${CMAKE_SOURCE_DIR}/platform/*.cpp"
    "${CMAKE_SOURCE_DIR}/libs/*.h" "${CMAKE_SOURCE_DIR}/libs/*.cpp"
    "${CMAKE_SOURCE_DIR}/plugins/*.h" "${CMAKE_SOURCE_DIR}/plugins/*.cpp")
  set(stamp "${CMAKE_BINARY_DIR}/layers_checked.txt")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_layers.py"
            "${CMAKE_SOURCE_DIR}" "${CMAKE_SOURCE_DIR}/cmake/layers.txt" "${stamp}"
    DEPENDS "${CMAKE_SOURCE_DIR}/cmake/check_layers.py" "${CMAKE_SOURCE_DIR}/cmake/layers.txt" ${layered_sources}
    COMMENT "Checking the include graph against cmake/layers.txt"
    VERBATIM)
  add_custom_target(ferlan_layers ALL DEPENDS "${stamp}")
  if(FERLAN_BUILD_TESTS)
    add_test(NAME LayerCheck.RefusesIncludesAgainstTheLayers
             COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_layers_test.py")
    # A struct packed by #pragma pack(1) carries [[gnu::packed]] too, so that a
    # misaligned reference to one of its fields is refused by the compiler.
    add_test(NAME PackedRecords.EveryPackedStructCarriesThePackedAttribute
             COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_packed.py" "${CMAKE_SOURCE_DIR}")
    add_test(NAME PackedRecords.TheCheckFindsAStructWithoutTheAttribute
             COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_packed_test.py")
    # Every modal dialog goes through platform/dialogs, which answers by
    # itself while the program runs without a user.
    add_test(NAME UnattendedDialogs.NoDialogOpensOutsideThePlatformDialogs
             COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_dialogs.py" "${CMAKE_SOURCE_DIR}")
    add_test(NAME UnattendedDialogs.TheCheckFindsADialogOpenedDirectly
             COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_dialogs_test.py")
    # Every file opened by its name goes through platform/files (libs/ and
    # plugins/: libs/core's opening): the path rule, an opening that cannot
    # wait, a bounded read. A line that may open otherwise says why.
    add_test(NAME FileOpens.EveryOpenGoesThroughThePlatformFiles
             COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_file_opens.py" "${CMAKE_SOURCE_DIR}")
    add_test(NAME FileOpens.TheCheckFindsAFileOpenedDirectly
             COMMAND Python3::Interpreter "${CMAKE_SOURCE_DIR}/cmake/check_file_opens_test.py")
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      add_dependencies(${target} ferlan_layers)
    endif()
  endforeach()
endfunction()

# ferlan_link_programs_optimised(<target> ...)
# With link-time optimisation on (FERLAN_LTO_ACTIVE), the given executables
# link their objects' intermediate code as a whole: the main program and the
# benchmarks that time its calculation, which are built as it is. Every other
# executable, shared library and plug-in links the objects' ordinary code:
# optimising each of the many test and benchmark programs as a whole would
# cost the build far more than it gives. (-fno-lto anywhere on a link's
# command line turns the compiler's linker plug-in off, so it is given only to
# the links that take the ordinary code.)
function(ferlan_link_programs_optimised)
  if(NOT FERLAN_LTO_ACTIVE)
    return()
  endif()
  set(pending "${CMAKE_SOURCE_DIR}")
  while(pending)
    list(POP_FRONT pending dir)
    get_property(subdirs DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      if(target IN_LIST ARGN)
        # Two definitions of one name that differ (-Wodr), or one object
        # declared with two types in two sources (-Wlto-type-mismatch), are
        # real faults that only a whole-program link sees: errors.
        # -Walloc-size-larger-than= is silenced for these links alone: GCC 12
        # reports the size it gives `new Span[nSpans]` in Qt's qhash.h on the
        # overflow path of the array's length check (SIZE_MAX, so that the
        # allocation throws) once QHash's copy is inlined across sources, a
        # known false positive of the compiler on the library's code; no call
        # of ours can ask that size, and the compiles keep the warning on.
        target_link_options(${target} PRIVATE -flto=auto -Werror=odr -Werror=lto-type-mismatch
                            -Wno-alloc-size-larger-than)
      elseif(type MATCHES "^(EXECUTABLE|SHARED_LIBRARY|MODULE_LIBRARY)$")
        target_link_options(${target} PRIVATE -fno-lto)
      endif()
    endforeach()
  endwhile()
endfunction()
