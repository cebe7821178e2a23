# Linking: LLVM's lld links the big debug-info executables (tests, samples, tools) several
# times faster than the default linker. scripts/install-deps.sh installs it; a machine
# without it links with the default one.
option(EMBER_LLD "Link with lld when the compiler can use it" ON)
if(EMBER_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld EMBER_HAVE_LLD)
  if(EMBER_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()
