#pragma once
// Tells the PDF viewer where the windows beside it are: the editor and the
// main window it places itself by, the help window and the text palette it
// calls up.
class App;

void linkPdfViewer(App& app);
