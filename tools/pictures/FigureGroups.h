#pragma once
// The figures of the sample questions, one list per group of drawings;
// FigurePictures() joins them.

#include "pictures/FigureKit.h"

namespace zelq::pictures::figure {

FigureList GraphFigures();    // wave forms and curves on axes
FigureList EcgFigures();      // electrocardiogram strips
FigureList DiagramFigures();  // bars, boxes, visual fields and test sheets
FigureList BodyFigures();     // the standing body and the lever of the forearm
FigureList BoneFigures();     // knee, femur, wrist and carpal bones
FigureList HandFigures();     // splint, tendon zones and finger deformities
FigureList NerveFigures();    // brain, spinal cord and cerebral arteries
FigureList CareFigures();     // wheelchair, transfer and infant reactions

}  // namespace zelq::pictures::figure
