// Writes the SCORM 1.2 package's manifest (imsmanifest.xml), which a course platform reads when a
// teacher uploads the package: one organisation whose items are the programs' pages, each a SCO (it
// reports to the platform through web/page/platform.js), in the order and with the lines of
// programs/list.tsv; the index, which runs no script, is an asset the package holds.
//   node web/scorm-manifest.mjs --version VERSION FILE
import { writeFileSync } from 'node:fs';

import { readCall } from './call.mjs';
import { programs, siteTitle } from './programs.mjs';

const usage = 'usage: node web/scorm-manifest.mjs --version VERSION FILE';
const { version, positionals: [file] } = readCall(usage, 1, 1);

const escape = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;').replaceAll('>', '&gt;').replaceAll('"', '&quot;');
const resource = (name, type) => `    <resource identifier="resource-${name}" type="webcontent" adlcp:scormtype="${type}" href="${name}.html">
      <file href="${name}.html"/>
    </resource>`;

writeFileSync(file, `<?xml version="1.0" encoding="UTF-8"?>
<manifest identifier="numteach-${version}" version="${version}"
    xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"
    xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2">
  <metadata>
    <schema>ADL SCORM</schema>
    <schemaversion>1.2</schemaversion>
  </metadata>
  <organizations default="numteach">
    <organization identifier="numteach">
      <title>${escape(`${siteTitle} (numteach ${version})`)}</title>
${programs.map(({ name, line }) => `      <item identifier="item-${name}" identifierref="resource-${name}" isvisible="true">
        <title>${escape(`${name}: ${line}`)}</title>
      </item>`).join('\n')}
    </organization>
  </organizations>
  <resources>
${[...programs.map(({ name }) => resource(name, 'sco')), resource('index', 'asset')].join('\n')}
  </resources>
</manifest>
`);
