/*
 * Collects the figures of every group into one list: each group function is called with the same
 * scale, and its name and picture pairs are moved in, group by group, in the order listed.
 */
#include "pictures/FigurePictures.h"

#include "pictures/FigureGroups.h"

namespace zelq::pictures {

std::vector<std::pair<QString, QImage>> FigurePictures(int scale) {
  using namespace figure;
  std::vector<std::pair<QString, QImage>> all;
  for (auto group : {GraphFigures, EcgFigures, DiagramFigures, BodyFigures, BoneFigures,
                     HandFigures, NerveFigures, CareFigures}) {
    FigureList figures = group(scale);
    for (auto& figure : figures) all.push_back(std::move(figure));
  }
  return all;
}

}  // namespace zelq::pictures
