#pragma once
// The figures of the sample questions, one list per group of drawings;
// FigurePictures() joins them. Each is drawn with `scale` device pixels a
// pixel.

#include "pictures/FigureKit.h"

namespace zelq::pictures::figure {

FigureList GraphFigures(int scale);    // wave forms and curves on axes
FigureList EcgFigures(int scale);      // electrocardiogram strips
FigureList DiagramFigures(int scale);  // bars, boxes, visual fields and test sheets
FigureList BodyFigures(int scale);     // the standing body and the lever of the forearm
FigureList BoneFigures(int scale);     // knee, femur, wrist and carpal bones
FigureList HandFigures(int scale);     // splint, tendon zones and finger deformities
FigureList NerveFigures(int scale);    // brain, spinal cord and cerebral arteries
FigureList CareFigures(int scale);     // wheelchair, transfer and infant reactions

}  // namespace zelq::pictures::figure
