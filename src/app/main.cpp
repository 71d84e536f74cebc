/*
 * Builds the application object and returns InitInstance's result as the exit status.
 */
#include "app/tally_app.h"

int main(int argc, char** argv) {
  vextora::CTallyApp app(argc, argv);
  return app.InitInstance();
}
