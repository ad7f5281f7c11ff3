#pragma once
// The outside world as the logic sees it, built once in main() and passed in.

namespace zelq {

class ApiMod;
class Random;
class Ui;

struct Services {
  Ui& ui;
  ApiMod& api;
  Random& rnd;
};

}  // namespace zelq
