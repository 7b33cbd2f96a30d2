/*
 * Hands the five command-line arguments to Bake and turns the outcome into an exit status, with a
 * usage line or the exception's message on stderr when it fails.
 */
#include <cstdio>
#include <cstdlib>

#include "baker.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fputs("usage: quorvindel-bake ASSETS SCRIPTS FONT CACHE OUT\n", stderr);
    return EXIT_FAILURE;
  }
  try {
    qv::bake::Bake({.assets = argv[1],
                    .scripts = argv[2],
                    .font = argv[3],
                    .cache = argv[4],
                    .out = argv[5],
                    .version = QV_BAKE_VERSION});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
