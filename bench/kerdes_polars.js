// The question of kelmora in Polars, for bench/versenytarsak.sh: node kerdes_polars.js FILE
const pl = require('nodejs-polars');
const df = pl
  .scanCSV(process.argv[2], {
    sep: ';',
    hasHeader: false,
    schema: { id: pl.Utf8, bal: pl.Int64 },
    rowIndexName: 'sor',
  })
  .filter(pl.col('bal').gtEq(0))
  .sort(['bal', 'sor'])
  .head(1)
  .collectSync();
console.log(df.height ? 'Volt ilyen: ' + df.getColumn('id').get(0) : 'Nem volt ilyen!');
