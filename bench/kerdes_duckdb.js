// The question of kelmora in DuckDB, for bench/versenytarsak.sh: node kerdes_duckdb.js FILE
const { DuckDBInstance } = require('@duckdb/node-api');
(async () => {
  const kapcsolat = await (await DuckDBInstance.create(':memory:')).connect();
  const fajl = process.argv[2].replace(/'/g, "''");
  const eredmeny = await kapcsolat.runAndReadAll(
    `SELECT id FROM (SELECT id, bal, row_number() OVER () AS sor FROM read_csv('${fajl}', ` +
      `delim=';', header=false, quote='', escape='', columns={'id': 'VARCHAR', 'bal': 'BIGINT'})) ` +
      `WHERE bal >= 0 ORDER BY bal, sor LIMIT 1`);
  const sorok = eredmeny.getRows();
  console.log(sorok.length ? 'Volt ilyen: ' + sorok[0][0] : 'Nem volt ilyen!');
})();
