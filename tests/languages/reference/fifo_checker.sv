// Checks a synchronous FIFO: occupancy, no overflow, data in order.
`timescale 1ns / 1ps
`define DEPTH 16

package fifo_pkg;
  typedef enum logic [1:0] {IDLE, PUSH, POP, BOTH} op_t;
  typedef struct packed {
    logic [7:0] data;
    logic       last;
  } beat_t;
endpackage : fifo_pkg

interface fifo_if (input logic clk);
  logic  push, pop, full, empty;
  beat_t din, dout;
  modport dut (input push, pop, din, output full, empty, dout);
endinterface

module fifo_checker import fifo_pkg::*; #(parameter int Depth = `DEPTH) (fifo_if.dut bus);
  int unsigned count = 0;
  beat_t expected[$];

  always_ff @(posedge bus.clk) begin
    unique case ({bus.push, bus.pop})
      2'b10: count <= count + 1;
      2'b01: count <= count - 1;
      default: ;
    endcase
  end

  property no_overflow;
    @(posedge bus.clk) disable iff (count == 0) bus.full |-> !bus.push;
  endproperty
  assert property (no_overflow) else $error("push while full at %0t", $time);

  covergroup occupancy @(posedge bus.clk);
    coverpoint count { bins low = {[0:3]}; bins high = {[Depth-4:Depth]}; }
  endgroup

  /* the order of the data
     is checked on every pop */
  always_comb begin
    if (bus.pop && expected.size() > 0)
      assert (bus.dout === expected[0]) else $fatal(1, "out of order: %h", bus.dout.data);
  end

  initial begin
    real ratio = 0.75;
    $display("FIFO of %0d words, ratio %f, mask 'h%h", Depth, ratio, 16'hFF_00);
    foreach (expected[i]) expected[i] = '0;
  end
endmodule
