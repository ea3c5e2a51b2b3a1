// The credits page of the About window.
#include "app/AboutWindow.h"

// Returns the whole page as one constant string, which HTMLViewer1_Open hands to the text browser
// when the window is built. The browser understands only Qt's rich text subset of HTML and CSS, so
// markup added here has to stay within it.
QString AboutWindow::creditsPage()
{
    // The raw literal ends only at its closing delimiter with the html tag, so quotes and
    // parentheses in the text need no escaping. The accented letters are already decoded when
    // setHtml receives the string, so the charset line does not affect them. The list numbers
    // itself.
    return QStringLiteral(R"html(<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01//EN" "http://www.w3.org/TR/html4/strict.dtd">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=utf-8">
<title>Parvelonde</title>
<style type="text/css">
body { background-color: #e8feef; }
p { margin: 0; font-family: Helvetica; font-size: 14px; }
p.credit { text-align: center; color: #1a0a53; font-weight: bold; }
p.heading { text-align: left; color: #941751; font-weight: bold; }
p.empty { height: 17px; }
ol { list-style-type: decimal; }
li { font-family: Helvetica; font-size: 14px; color: #941751; }
</style>
</head>
<body>
<p class="credit">This software was developed by</p>
<p class="credit">the Parvelonde developers</p>
<p class="credit">(parvelonde@example.org)</p>
<p class="credit">with the support of the Example Research Council (grant EX-2026-0001)</p>
<p class="credit">for the research project &laquo;An electronic edition and a database of example texts&raquo;.</p>
<p class="empty">&nbsp;</p>
<p class="empty">&nbsp;</p>
<p class="heading">Travaux récents des développeurs de Parvelonde</p>
<ol>
<li>Indexer un livre page par page, Cahiers d'exemple, 2021.</li>
<li>Des tables des matières aux bases de données, https://www.example.org/etudes/1, 2022.</li>
<li>Numéros de page romains et arabes dans les éditions anciennes, Revue d'exemple, 2022.</li>
<li>Une édition électronique consultable, https://www.example.org/edition, 2023.</li>
<li>Index multiples d'un même ouvrage, Cahiers d'exemple, 2024.</li>
<li>Lire et chercher dans les PDF de livres, https://www.example.org/etudes/2, 2025.</li>
</ol>
</body>
</html>
)html");
}
