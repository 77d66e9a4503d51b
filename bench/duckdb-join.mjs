// The join of engine-join.sh in DuckDB, for comparison (engine-join.sh installs the package):
//   node duckdb-join.mjs setup DIR               makes DIR/bench.duckdb.part from the CSV dumps
//   node duckdb-join.mjs query DIR file|csv N    runs the join N times in this process, on
//                                                bench.duckdb or reading the CSV dumps each time
import { DuckDBInstance } from '@duckdb/node-api';

const [command, dir, source = 'file', repeats = '1'] = process.argv.slice(2);
// RECEIPT holds digits in its first records and letters later, which the sample misses.
const orders = `read_csv('${dir}/ORDERS.csv', header = true, types = {'RECEIPT': 'VARCHAR'})`;
const customers = `read_csv('${dir}/CUSTOMER.csv', header = true)`;

function join(ordersTable, customersTable) {
  return `SELECT C.State, COUNT(*), SUM(O.AMOUNT), AVG(O.AMOUNT)
            FROM ${customersTable} C, ${ordersTable} O
           WHERE C.CustNo = O.CUSTNO AND O.AMOUNT > 100 AND O.PAID
           GROUP BY C.State ORDER BY C.State`;
}

if (command === 'setup') {
  const instance = await DuckDBInstance.create(`${dir}/bench.duckdb.part`);
  const connection = await instance.connect();
  await connection.run(`CREATE OR REPLACE TABLE ORDERS AS SELECT * FROM ${orders}`);
  await connection.run(`CREATE OR REPLACE TABLE CUSTOMER AS SELECT * FROM ${customers}`);
  await connection.run('CHECKPOINT');
  console.log(`wrote ${dir}/bench.duckdb.part`);
} else if (command === 'query') {
  const instance = await DuckDBInstance.create(source === 'csv' ? ':memory:' : `${dir}/bench.duckdb`);
  const connection = await instance.connect();
  const text = source === 'csv' ? join(orders, customers) : join('ORDERS', 'CUSTOMER');
  for (let run = 1; run <= Number(repeats); ++run) {
    const start = process.hrtime.bigint();
    const reader = await connection.runAndReadAll(text);
    const rows = reader.getRows();
    const ms = Number((process.hrtime.bigint() - start) / 1000000n);
    console.log(`run ${run}: ${ms} ms, ${rows.length} groups`);
    if (run === 1)
      console.log(`first group: ${rows[0].map(String).join('|')}`);
  }
} else {
  console.error('usage: node duckdb-join.mjs setup|query DIR [file|csv N]');
  process.exit(2);
}
